/*
 * Checks two trucks that close on the stuntman: the timing of their crash, what a fall stops, and
 * where a near miss throws him. The crash is sampled at moments counted from Continue, with the
 * recorded pass leading up to it. The other tests open the level themselves and drive it by
 * gestures or by calling the script's beats directly.
 */
#include "levels/scripted/truck_squeeze.h"

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;
using playtest::Outcomes;

class TruckSqueezeTest : public LevelScriptTest<LevelSix> {
 protected:
  // The y of a unit forward vector is the sine of its pitch, negated here: a y of -0.259 gives 15
  // degrees.
  static float PitchOf(const Transform& truck) { return -glm::degrees(std::asin(truck.Forward().y)); }
};

TEST_F(TruckSqueezeTest, TheTrucksMeetWithTheExplosionThenKickUpAndDrop) {
  PlayToContinue("truck_squeeze.pass");
  const Transform& one = *Level().truckTransOne;
  const Transform& two = *Level().truckTransTwo;
  // The checks at 1.65 s and 1.85 s bracket the moment when the trucks meet.
  RunSeconds(1.65f);
  EXPECT_FALSE(Level().explosionParticle->IsPlaying());
  EXPECT_LT(one.Position().z, 0);

  RunSeconds(0.2f);
  EXPECT_TRUE(Level().explosionParticle->IsPlaying());
  EXPECT_EQ(one.Position().z, 0);
  EXPECT_EQ(two.Position().z, 0);

  RunSeconds(0.4f);
  EXPECT_NEAR(PitchOf(one), 15, 0.5f);
  EXPECT_NEAR(PitchOf(two), -15, 0.5f);
  RunSeconds(1);
  EXPECT_NEAR(PitchOf(one), 0, 0.01f);
  EXPECT_NEAR(PitchOf(two), 0, 0.01f);
}

TEST_F(TruckSqueezeTest, AFallStopsHimAtOnceButTheWheelsOnlyWithTheFail) {
  Open("truck_squeeze");
  Do("tap\nwait 0.3");
  const float distance = Level().DistanceTravelled();
  const Transform& wheel = *Level().wheels.front();
  Level().RagdollControl(false);
  // The fail is due 1.5 s after the fall, so the wheels are checked on either side of it, at 1.3 s
  // and 1.6 s.
  RunSeconds(1.3f);
  EXPECT_EQ(Level().DistanceTravelled(), distance);
  EXPECT_TRUE(IsTurning(wheel));
  RunSeconds(0.3f);
  EXPECT_FALSE(IsTurning(wheel));
}

TEST_F(TruckSqueezeTest, ANearMissIsThrownOutBeyondTheTrucks) {
  Open("truck_squeeze");
  Do("tap\nwait handles\n"
     "drag left_arm 0.06 0\ndrag right_arm -0.06 0\ndrag left_leg 0.05 0\ndrag right_leg -0.05 0\n"
     "wait continue\nclick continue\nwait panel");
  EXPECT_EQ(playtest::Outcomes(), Lines{"fail"});
  EXPECT_GT(Level().colliders.at(0)->transform().Position().x, 2);
}

TEST_F(TruckSqueezeTest, NothingStartsAgainAfterTheCelebration) {
  Open("truck_squeeze");
  Level().Celebrate();
  // Called twice on purpose: the outcome list must still hold a single "complete".
  Level().Celebrate();
  Level().FirstSequence();
  Level().SecondSequence();
  Level().continueButton->onClick.Raise();
  RunSeconds(4);
  EXPECT_EQ(Level().DistanceTravelled(), 0);
  EXPECT_EQ(Outcomes(), Lines{"complete"});
}

}  // namespace
