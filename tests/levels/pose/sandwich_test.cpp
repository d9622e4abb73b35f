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

TEST_F(SandwichTest, AFallPinsHimWithoutARagdollEvenAfterADoubleClickAndTheFartStillComes) {
  PlayToContinue("sandwich.fail");
  Level().OnContinue();
  RunSeconds(Level().fartTImer - 0.1f);
  ASSERT_TRUE(Level().HasFallen());
  EXPECT_FALSE(Level().fart->IsPlaying());
  RunSeconds(0.2f);
  EXPECT_TRUE(Level().fart->IsPlaying());

  Level().ActiveRun();
  Do("wait panel");
  EXPECT_TRUE(IsNear(Level().transform().Position(), {0, 0, 7}));
  EXPECT_EQ(Stuntman().CurrentState(), "escape");
  EXPECT_TRUE(LeadBody(Level().object().Get<Rig>()->colliders).IsKinematic());
  EXPECT_EQ(Outcomes(), Lines{"fail"});
}

}  // namespace
