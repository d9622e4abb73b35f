/*
 * Checks the bather, the fall and the push in the shower level. The fixture's constructor taps,
 * waits for the handles and lets another second pass, so each test begins in the held pose with no
 * limb dragged.
 */
#include "levels/scripted/shower_roll.h"

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;
using playtest::Outcomes;

class ShowerRollTest : public LevelScriptTest<LevelFiveTest> {
 protected:
  ShowerRollTest() {
    Open("shower_roll");
    Do("tap\nwait handles\nwait 1");
  }

  static bool IsBatherShy() { return Level().showerGirlAnimator->GetBool("shy"); }
};

TEST_F(ShowerRollTest, TheBatherTurnsShyTwentyFramesIntoTheCelebration) {
  Level().Celebrate();
  // Stops one frame short of twenty, so the next single frame must make the difference.
  RunFrames(19);
  EXPECT_FALSE(IsBatherShy());
  RunFrames(1);
  EXPECT_TRUE(IsBatherShy());
  Do("wait panel");
  EXPECT_EQ(Outcomes(), Lines{"complete"});
}

TEST_F(ShowerRollTest, AFallDuringThoseFramesReportsNoCompletion) {
  Level().Celebrate();
  RunFrames(10);
  Level().RagdollControl(true);
  RunSeconds(6);
  EXPECT_FALSE(IsBatherShy());
  EXPECT_EQ(Outcomes(), Lines{"fail"});
}

TEST_F(ShowerRollTest, ThePushFreesTheForearmsAndMovesOnlyAFallenBody) {
  Level().obstacle->transform().SetRotation(kNoRotation);
  // This push comes before the fall and must add nothing; if it counted, the final velocity would
  // be {8, 2, 0}.
  Level().ApplyForce(4);
  Level().RagdollControl(true);
  EXPECT_TRUE(Level().colliders.at(6)->IsTrigger() && Level().colliders.at(8)->IsTrigger());
  Level().ApplyForce(4);
  EXPECT_TRUE(IsNear(LeadBody(Level().colliders).Velocity(), {4, 1, 0}));
}

TEST_F(ShowerRollTest, TooFewCollidersLogAnErrorAndTheFallStillFails) {
  // The fall uses colliders 6 and 8, and a list of eight ends at index 7.
  Level().colliders.resize(8);
  Do("drag left_arm 0 0\ndrag right_arm 0 0\nwait continue\nclick continue\nwait panel");
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(Outcomes(), Lines{"fail"});
}

}  // namespace
