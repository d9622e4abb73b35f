/*
 * Plays the prototype level, where neither landing nor falling reports an outcome. Success and
 * failure are therefore read from the stuntman himself: the state of his animator, the position of
 * his hips and the weight of a limb constraint. The tests cover the standstill, the release of the
 * pose, both takes at several frame rates, the push and the restart.
 */
#include "levels/scripted/prototype.h"

#include "platform/storage/prefs.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;
using namespace playtest;

class PrototypeTest : public LevelScriptTest<LevelOne> {
 protected:
  static Vec3 Hips() { return Level().animator->Bone(HumanBone::Hips)->Position(); }
  static float BlockZ() { return Level().obstacle->transform().Position().z; }
  static float Weight() { return Level().Constraint(Limb::LeftLeg).weight; }
  // The animator is switched off when he falls, so its enabled flag tells the two endings apart.
  static bool HasFallen() { return !Level().animator->IsEnabled(); }
};

TEST_F(PrototypeTest, TheTapRunsHimToAStandstillInTheAirAndThePromptStays) {
  Open("prototype");
  Do("tap\nwait 1");
  EXPECT_EQ(Level().animator->CurrentState(), "Run");
  EXPECT_NEAR(Hips().z, 5, 0.2f);

  // Ten idle seconds show that he does not drift from the standstill and that Continue is not
  // offered before a drag.
  Do("wait handles\nwait 10");
  EXPECT_NEAR(Hips().z, BlockZ() - 1, 0.2f);
  EXPECT_GT(Hips().y, 1.7f);
  EXPECT_EQ(Weight(), 1);
  EXPECT_FALSE(ButtonOnScreen("Continue"));
  EXPECT_TRUE(IsFullyShown(Sight::Start));
  EXPECT_EQ(prefs::GetInt("_LevelSceneIndex", 0), 0);
}

TEST_F(PrototypeTest, ContinueHidesTheHandlesAtOnceAndFadesThePoseLater) {
  PlayToContinue("prototype.pass");
  EXPECT_FALSE(HandleOnScreen(Limb::LeftLeg));
  // The samples fall 0.44, 1.24 and 2.04 s after Continue: the pose holds fully, is down to a
  // quarter, then is gone.
  RunSeconds(0.44f);
  EXPECT_EQ(Weight(), 1);
  RunSeconds(0.8f);
  EXPECT_NEAR(Weight(), 0.25f, 0.04f);
  RunSeconds(0.8f);
  EXPECT_EQ(Weight(), 0);
}

TEST_F(PrototypeTest, TheSplitsLandAndHangingLegsFallAndNeitherEndsTheLevel) {
  for (const int framesPerSecond : {20, 30, 60}) {
    SCOPED_TRACE(framesPerSecond);
    // Set before the take starts, so the whole run uses the new step, from 0.05 s at 20 frames per
    // second to about 0.017 s at 60.
    frameSeconds = 1.f / framesPerSecond;
    PlayToContinue("prototype.pass");
    RunSeconds(6);
    EXPECT_FALSE(HasFallen());
    EXPECT_EQ(Level().animator->CurrentState(), "Celebrate");
    EXPECT_GT(Hips().z, BlockZ() + 3);
    EXPECT_EQ(Outcomes(), Lines{});

    PlayToContinue("prototype.fail");
    RunSeconds(6);
    EXPECT_TRUE(HasFallen());
    EXPECT_LT(Hips().y, 0.5f);
    EXPECT_EQ(Outcomes(), Lines{});
  }
}

TEST_F(PrototypeTest, ThePushGoesToTheHipsWhateverTheListOfColliders) {
  Open("prototype");
  Level().RagdollControl(true);
  // The hips have to be looked up before the list is cleared, since LeadBody finds them through
  // it.
  Rigidbody& hips = LeadBody(Level().colliders);
  Level().colliders.clear();
  Level().ApplyForce(4);
  EXPECT_TRUE(IsNear(hips.Velocity(), {0, 1, 4}));
}

TEST_F(PrototypeTest, RestartBeginsAfreshAtAnyMoment) {
  Open("prototype");
  for (const char* steps : {"wait 0.1", "tap\nwait 1.7", "tap\nwait 3", "tap\nwait handles"}) {
    Do(steps);
    // Refers to the level about to be replaced; it must test false after the restart, which shows
    // that the old instance is gone.
    const Ref<LevelOne> before = Level();
    Do("click restart\nwait start\nwait 0.5");
    EXPECT_FALSE(before) << steps;
    EXPECT_NEAR(Hips().z, 0, 0.1f) << steps;
  }
  Do(TakeOf("prototype.fail"));
  Do("click restart");
  Do(TakeOf("prototype.pass"));
  EXPECT_EQ(Level().animator->CurrentState(), "Celebrate");
}

}  // namespace
