/*
 * Performs the phases of a stunt on a bare animator and checks its flags, speed and position over
 * time. PerformSequence starts a phase and returns at once with whether the phase is already done;
 * the push and the speed change then run on as time passes. Phases are assets that keep their
 * state, so every test makes its own.
 */
#include "game/sequencer/sequence_assets.h"

#include "tests/support/engine_test.h"

namespace {

using namespace Taluvex;

class SequenceAssetsTest : public EngineTest {
 protected:
  // Starts with the flag on, so that a phase that switches it off can be told from one that does
  // nothing.
  SequenceAssetsTest() { animator->SetBool("Before", true); }

  template <class Phase>
  static Ref<Phase> MakePhase(float distance, float seconds) {
    const Ref<Phase> phase = MakeAsset<Phase>();
    phase->moveDistance = distance;
    phase->moveDuration = seconds;
    return phase;
  }

  float Z() const { return animator->transform().Position().z; }

  Ref<Animator> animator = Spawn<Animator>();
  int events = 0;
};

TEST_F(SequenceAssetsTest, TheInitialPhaseOnlyRemembersTheAnimator) {
  const auto phase = MakePhase<InitialSequenceSO>(5, 1);
  // Distance and duration are set, yet this phase must neither move nor change flags, and it never
  // counts as done.
  EXPECT_FALSE(phase->PerformSequence(animator, "Before", "During", {}));
  RunSeconds(2);
  EXPECT_EQ(phase->animController, animator);
  EXPECT_EQ(Z(), 0);
  EXPECT_TRUE(animator->GetBool("Before"));
}

TEST_F(SequenceAssetsTest, TheMiddlePhaseFreezesAfterFourAndAQuarterSecondsAndCutsALongerPushShort) {
  const auto phase = MakePhase<MiddleSequenceSO>(16, 8.6f);
  phase->transitionEvent.Add([this] { ++events; });
  EXPECT_FALSE(phase->PerformSequence(animator, "Before", "During", {}));
  RunSeconds(0.2f);
  EXPECT_FALSE(animator->GetBool("During"));
  RunSeconds(2.06f);
  EXPECT_TRUE(animator->GetBool("During") && !animator->GetBool("Before"));
  // Half-way through the four seconds that begin at 0.25 the speed is (1/2)^4 = 1/16, which fits a
  // fourth-power slow-down.
  EXPECT_NEAR(animator->speed, 1 / 16.f, 0.005f);
  RunSeconds(1.94f);
  // 4.2 seconds have passed here and 4.4 after the next wait, so the two checks bracket 4.25.
  EXPECT_EQ(events, 0);

  RunSeconds(0.2f);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(CountLogged("Ready For Transition"), 1);
  EXPECT_EQ(animator->speed, 0);
  RunSeconds(5);
  // The push is cut about half-way through its 8.6 seconds, at 16 × (1 - (1/2)^4) = 15. The five
  // extra seconds would have carried it to 16.
  EXPECT_NEAR(Z(), 15, 0.05f);
  // A second call on a finished phase reports true.
  EXPECT_TRUE(phase->PerformSequence(animator, "Before", "During", {}));
}

TEST_F(SequenceAssetsTest, TheThirdPhaseCelebratesWhenItsPushEndsThoughTheSpeedIsStillRising) {
  const auto phase = MakePhase<ThirdSequenceSO>(4, 1);
  // Linear easing makes the half-way check simple: 4 × 0.5 = 2.
  phase->ease = Ease::Linear;
  phase->completionEvent.Add([this] { ++events; });
  phase->PerformSequence(animator, "Before", "During", "After");
  RunSeconds(0.5f);
  EXPECT_NEAR(Z(), 2, 0.01f);
  EXPECT_TRUE(animator->GetBool("During") && !animator->GetBool("After"));

  RunSeconds(0.6f);
  EXPECT_TRUE(animator->GetBool("After") && !animator->GetBool("During"));
  // The speed has not come back to 1 yet, so completion waits for the push alone.
  EXPECT_LT(animator->speed, 0.95f);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(phase->isTaskDone);
}

TEST_F(SequenceAssetsTest, APushThatIsKilledOrTakesNoTimeHoldsNothingUp) {
  // At 100 seconds the push can end in this test only by being killed.
  const auto killed = MakePhase<ThirdSequenceSO>(4, 100);
  killed->PerformSequence(animator, "Before", "During", "After");
  // Must come before the second phase starts, or it would kill that push as well.
  tween::KillAll();
  const auto instant = MakePhase<ThirdSequenceSO>(4, 0);
  instant->PerformSequence(animator, "Before", "During", "After");
  RunFrames(3);
  EXPECT_TRUE(killed->isTaskDone && instant->isTaskDone);
  // All 4 units come from the instant push; the killed one had no time to move.
  EXPECT_EQ(Z(), 4);
}

TEST_F(SequenceAssetsTest, AnExceptionEndsThePerformanceUnfinished) {
  const auto phase = MakePhase<ThirdSequenceSO>(4, 1);
  phase->completionEvent.Add([this] { ++events; });
  phase->PerformSequence(animator, "Before", "During", "After");
  RunSeconds(0.5f);
  // Takes the animator away in mid-push. The failure is logged once, and the two seconds that
  // follow are long enough for a completion to show if there were one.
  animator->object().Destroy();
  RunSeconds(2);
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(phase->isTaskDone);
}

}  // namespace
