/*
 * Checks the sandwich level, where the chef jumps on his own timer and a fall pins the man in
 * place. His body stays kinematic in that case, and he ends at a fixed spot in the escape
 * animation. A continue starts a resume that moves his parent, and the last two tests look at what
 * happens when two of them overlap.
 */
#include "levels/pose/sandwich.h"

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;
using playtest::Outcomes;

using SandwichTest = LevelScriptTest<LevelFatSandwich>;

TEST_F(SandwichTest, TheJumpComesOnItsOwnTimerAndFreezesWithHim) {
  Open("sandwich");
  const Animator& chef = *Level().fattyAnimator;
  Tap();
  RunSeconds(Level().fattyDuration - 0.1f);
  EXPECT_EQ(chef.CurrentState(), "idle");
  RunSeconds(0.2f);
  EXPECT_EQ(chef.CurrentState(), "interact");
  Do("wait handles\nwait 1");
  EXPECT_EQ(chef.speed, 0);
}

TEST_F(SandwichTest, AFallPinsHimWithoutARagdollAndTheFartStillComes) {
  PlayToContinue("sandwich.fail");
  // The timer is bracketed by 0.1 s on both sides, and he has already fallen by then, so the fall
  // must not cancel it.
  RunSeconds(Level().fartTImer - 0.1f);
  ASSERT_TRUE(Level().HasFallen());
  EXPECT_FALSE(Level().fart->IsPlaying());
  RunSeconds(0.2f);
  EXPECT_TRUE(Level().fart->IsPlaying());

  Level().ActiveRun();
  Do("wait panel");
  EXPECT_TRUE(IsNear(Level().transform().Position(), LevelFatSandwich::kEscapeSpot));
  EXPECT_EQ(Stuntman().CurrentState(), "escape");
  EXPECT_TRUE(LeadBody(Level().object().Get<Rig>()->colliders).IsKinematic());
  EXPECT_EQ(Outcomes(), Lines{"fail"});
}

TEST_F(SandwichTest, AFallStopsOnlyTheLatestResumeSoAnEarlierOneCarriesHisParentOn) {
  PlayToContinue("sandwich.fail");
  const float speed = Level().speed;
  // This adds another resume on top of the one already running. The fall ends the newer one, and
  // the older one goes on moving the parent by more than 3.
  Level().OnContinue();
  ASSERT_TRUE(RunUntil([] { return Level().HasFallen(); }, 3));
  const float fellAt = Level().DistanceTravelled();
  Do("wait panel");
  EXPECT_GT(Level().DistanceTravelled(), fellAt + 3);
  EXPECT_EQ(Level().speed, speed);
}

TEST_F(SandwichTest, InTheSceneTheBreadHoldsHimWhileThatResumeRunsOn) {
  PlayToContinue("sandwich.fail");
  Level().OnContinue();
  Do("wait panel");
  // His parent is still being moved, so he has to be held at this spot rather than placed there
  // once.
  EXPECT_TRUE(IsNear(Level().transform().Position(), LevelFatSandwich::kEscapeSpot));
  EXPECT_EQ(Stuntman().CurrentState(), "escape");
}

}  // namespace
