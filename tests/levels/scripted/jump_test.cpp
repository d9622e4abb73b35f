/*
 * Drives the jump level with taps and drags to check the start of the run, the hint, the cameras,
 * falls and path following. The fixture's constructor opens the scene, so each test begins before
 * the first tap. A full run goes from tap through slow-down, handles and Continue to the panel,
 * and some tests cut it short by calling RagdollControl.
 */
#include "levels/scripted/jump.h"

#include "game/hud/ui_manager.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;
using playtest::ButtonOnScreen;
using playtest::HandleOnScreen;
using playtest::Outcomes;

/// The first level, and through it the skeleton that all scripted levels share.
class JumpTest : public LevelScriptTest<LevelOneTest> {
 protected:
  JumpTest() { Open("jump"); }

  static Transform& Hint() { return UIManager::Instance->tutorialRect->transform(); }
};

TEST_F(JumpTest, OnlyTheFirstTapStartsTheRunAndItDoesSoInItsOwnFrame) {
  int starts = 0;
  Level().OnFirstSequence.Add([&] { ++starts; });
  RunSeconds(1);
  Press({100, 100});
  EXPECT_EQ(starts, 1);
  Release();
  Tap();
  EXPECT_EQ(starts, 1);
  // Three frames of travel are expected across the presses and releases, so a run begun during the
  // idle second or one frame late would miss the tolerance.
  EXPECT_NEAR(Level().DistanceTravelled(), 3 * frameSeconds * Level().speed, 1e-4f);
}

TEST_F(JumpTest, TheHintTeachesBothLegsAndContinueComesWithTheSecondGrab) {
  Do("tap\nwait handles\nwait 1");
  EXPECT_EQ(LiveCamera(), Level().vCam2);
  EXPECT_GT(Hint().LocalScale().x, 0);
  ASSERT_GT(HandleOnScreen(Limb::LeftLeg)->x, HandleOnScreen(Limb::RightLeg)->x);

  Do("drag left_leg 0.02 0.02\nwait 2");
  // With one leg grabbed the hint has its child 1 on and child 2 off, and two seconds of waiting
  // do not bring Continue.
  EXPECT_TRUE(Hint().Child(1).object().IsActive());
  EXPECT_FALSE(Hint().Child(2).object().IsActive());
  EXPECT_FALSE(ButtonOnScreen("Continue"));
  EXPECT_TRUE(scenes::FindObject("Nudge"));

  Do("drag right_leg -0.02 0.02\nwait continue\nclick continue\nwait 0.6");
  EXPECT_EQ(Hint().LocalScale().x, 0);
  EXPECT_FALSE(scenes::FindObject("Nudge"));
  EXPECT_FALSE(HandleOnScreen(Limb::LeftLeg));
  EXPECT_EQ(LiveCamera(), Level().vCam3);
}

TEST_F(JumpTest, OneLegLeftHangingIsEnoughToFall) {
  // A drag of zero still counts as the second grab that brings up Continue, but it leaves the
  // right leg hanging.
  Do("tap\nwait handles\ndrag left_leg 0.1 0.12\ndrag right_leg 0 0\nwait continue\nclick continue\nwait "
     "panel");
  EXPECT_EQ(Outcomes(), Lines{"fail"});
}

TEST_F(JumpTest, AFallDuringTheSlowDownNeverBringsUpTheHandles) {
  Tap();
  // The pose camera goes live before the handles appear, so the fall lands inside the slow-down.
  ASSERT_TRUE(RunUntil([] { return LiveCamera() == Level().vCam2; }));
  Level().RagdollControl(true);
  Do("wait panel");
  EXPECT_FALSE(HandleOnScreen(Limb::LeftLeg));
  EXPECT_EQ(Outcomes(), Lines{"fail"});
}

TEST_F(JumpTest, AFallWithoutGoingLimpStillFailsTheLevel) {
  Level().RagdollControl(false);
  EXPECT_TRUE(Stuntman().IsEnabled());
  EXPECT_TRUE(LeadBody(Level().colliders).IsKinematic());
  Do("wait panel");
  EXPECT_EQ(Outcomes(), Lines{"fail"});
}

TEST_F(JumpTest, ThePushIsLevelAlongTheObstacleAndAlwaysOneUpwards) {
  // Pitched 60 degrees, the obstacle's forward keeps cos 60 = 0.5 of its length on the level, and
  // the turn of 90 points that along x. A force of 4 therefore gives 2 sideways, and the upward
  // part is 1 whatever the pitch.
  Level().obstacle->transform().SetRotation(Euler({60, 90, 0}));
  Level().RagdollControl(true);
  Level().ApplyForce(4);
  EXPECT_TRUE(IsNear(LeadBody(Level().colliders).Velocity(), {2, 1, 0}));
}

TEST_F(JumpTest, AChangedPathIsJoinedAtItsNearestPoint) {
  Do("tap\nwait 1");
  const float z = Level().transform().Position().z;
  // The new path begins at z -10, so a stuntman at z 5 would now be 15 along it.
  Level().pathCreator->SetCurve(BezierPath::Straight({{0, 0, -10}, {0, 0, 30}}));
  EXPECT_NEAR(Level().DistanceTravelled(), z + 10, 0.01f);
}

}  // namespace
