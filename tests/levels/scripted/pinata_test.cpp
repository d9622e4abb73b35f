/*
 * Follows the pinata level from Continue to the panel, once with a dive that breaks the pinata and
 * twice with a fall. The broken pinata's holder becoming active marks the break. Granny reflects
 * the ending: she claps after the break, celebrates after a later fall and stays frozen if he
 * falls early.
 */
#include "levels/scripted/pinata.h"

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;
using playtest::Outcomes;

class PinataTest : public LevelScriptTest<LevelSeven> {
 protected:
  static bool IsBroken() { return Level().brokernPinataHolder->object().IsActive(); }
};

TEST_F(PinataTest, HisDiveBreaksThePinataAndStartsTheParty) {
  PlayToContinue("pinata.pass");
  RunSeconds(0.9f);
  EXPECT_EQ(Level().grannyAnimator->speed, 0);
  ASSERT_TRUE(RunUntil(IsBroken));
  EXPECT_FALSE(Level().solidPinata->object().IsActive());
  EXPECT_FALSE(Level().obstacle->IsActive());
  EXPECT_TRUE(Level().glowParticlePrefab->IsPlaying());

  RunSeconds(0.2f);
  const Transform& granny = Level().grannyAnimator->transform();
  EXPECT_FLOAT_EQ(granny.Position().x, -3);
  EXPECT_TRUE(IsNear(granny.Forward(), AngleAxis(25, kUp) * kForward));
  EXPECT_EQ(Level().grannyAnimator->CurrentState(), "CLAP");

  Do("wait panel");
  const Path& babyPath = *Level().babyPath;
  // The baby must have walked the whole path, so its place is compared with the point at full
  // length.
  EXPECT_TRUE(IsNear(Level().babyObject->transform().Position(), babyPath.PointAt(babyPath.Length())));
  EXPECT_EQ(Level().babyObject->Get<Animator>()->CurrentState(), "DANCE");
}

TEST_F(PinataTest, AHangingLegIsCaughtBeforeHisFistsReachThePinata) {
  Open("pinata");
  // Only the arms are dragged, which is enough for Continue but leaves the legs hanging.
  Do("tap\nwait handles\nwait 0.5\ndrag left_arm 0.06 0.08\ndrag right_arm 0.1 0.08");
  Do("wait continue\nclick continue\nwait panel");
  EXPECT_EQ(Outcomes(), Lines{"fail"});
  EXPECT_FALSE(IsBroken());
  EXPECT_FALSE(Level().obstacle->IsActive());
  EXPECT_EQ(Level().grannyAnimator->CurrentState(), "Celebrate");
}

TEST_F(PinataTest, AFallWhileGrannyIsStillFrozenLeavesHerFrozen) {
  PlayToContinue("pinata.fail");
  // The passing take shows granny still frozen 0.9 s after Continue, so the same limit here
  // ensures that the fall comes before she moves.
  ASSERT_TRUE(RunUntil([] { return Level().HasFallen(); }, 0.9f));
  Do("wait panel");
  EXPECT_EQ(Level().grannyAnimator->speed, 0);
}

}  // namespace
