/*
 * Checks that the bike, the train and the rider of the electric wire level keep in step through
 * the wait, the landing and a fall. The rider hangs under a carrier that follows a path, so his
 * heading is read from that parent. Bike and train have to stand still while the handles are up,
 * and after the continue the bike is left to physics at a fixed point. A fall stops the train and
 * must lead to a failed level, even late in the landing.
 */
#include "levels/pose/electric_wire.h"

#include <algorithm>
#include <cmath>

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;
using playtest::Outcomes;

class ElectricWireTest : public LevelScriptTest<LevelElectricWire> {
 protected:
  static Vec3 Bike() { return Level().bikeTransform->Position(); }
  static Vec3 Train() { return Level().trainTransform->Position(); }
  static Transform& Carrier() { return *Level().transform().Parent(); }
  /// Degrees between his carrier's heading and the path's where he is.
  static float OffThePath() {
    const Vec3 along = Level().pathCreator->RotationAt(Level().DistanceTravelled()) * kForward;
    // Rounding can push the dot product of two unit vectors just past 1, where acos would give
    // NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(Carrier().Forward(), along), -1.f, 1.f)));
  }
};

TEST_F(ElectricWireTest, BikeAndTrainWaitWithHimAndThenTheBikeDropsAndHeLands) {
  Open("electric_wire");
  Do("tap\nwait handles\nwait 1");
  const Vec3 bike = Bike();
  const Vec3 train = Train();
  RunSeconds(3);
  EXPECT_TRUE(IsNear(Bike(), bike));
  EXPECT_EQ(Train(), train);

  PlayToContinue("electric_wire.pass");
  // The collider comes on as the bike arrives at its drop point, which makes it the signal to
  // check the position.
  ASSERT_TRUE(RunUntil([] { return Level().bikeCollider->IsEnabled(); }));
  EXPECT_LT(glm::distance(Bike(), LevelElectricWire::kBikeDrop), 0.05f);
  Do("wait panel");
  EXPECT_LT(Bike().y, 1.5f);
  EXPECT_TRUE(IsNear(Level().transform().Position(), LevelElectricWire::kLanding));
}

TEST_F(ElectricWireTest, AFallStopsTheTrainAndKnocksTheBikeForwardTwice) {
  PlayToContinue("electric_wire.fail");
  ASSERT_TRUE(RunUntil([] { return Level().HasFallen(); }));
  const Vec3 train = Train();
  Rigidbody& bike = *Level().bikeCollider->AttachedBody();
  // An impulse of 5 changes the speed by 5 / mass. Gravity acts on y, so z still counts the
  // knocks: one at the fall and a second within the next 1.1 s.
  const float knock = 5 / bike.mass;
  EXPECT_TRUE(Level().electric->IsPlaying());
  EXPECT_NEAR(bike.Velocity().z, knock, 0.01f);

  // Out of everything's way, so that only the knocks change its speed.
  bike.transform().SetPosition({0, 100, 0});
  RunSeconds(1.1f);
  EXPECT_NEAR(bike.Velocity().z, 2 * knock, 0.01f);
  EXPECT_EQ(Train(), train);
}

TEST_F(ElectricWireTest, AFallDuringTheLandingFailsTheLevel) {
  PlayToContinue("electric_wire.pass");
  ASSERT_TRUE(RunUntil([] { return Level().vCam3->priority > Level().vCam2->priority; }));
  Level().RagdollControl(true);
  // The extra three seconds would let a late pass from the interrupted landing show up next to the
  // fail.
  Do("wait panel\nwait 3");
  EXPECT_EQ(Outcomes(), Lines{"fail"});
}

TEST_F(ElectricWireTest, HeTurnsWithThePathUpTheRampButKeepsHisHeadingFromTheStuntPointOn) {
  Open("electric_wire");
  Do("tap");
  ASSERT_TRUE(RunUntil([] { return Carrier().Position().y > 3; }));
  // A forward y above 0.5 means a climb of more than 30 degrees.
  EXPECT_GT(Carrier().Forward().y, 0.5f);
  EXPECT_LT(OffThePath(), 0.5f);

  PlayToContinue("electric_wire.pass");
  const Vec3 heading = Carrier().Forward();
  // The path has to bend away by 20 degrees before the comparison says anything about a heading
  // that is kept.
  ASSERT_TRUE(RunUntil([] { return OffThePath() > 20; }));
  EXPECT_TRUE(IsNear(Carrier().Forward(), heading));
}

}  // namespace
