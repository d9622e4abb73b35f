/*
 * Checks the stomp level, in which a StuntmanBehaviour runs the stuntman's numbered steps while
 * the level moves the lady. The fixture opens the scene, and the tests read camera priorities,
 * step ids, animator speeds and two shares of the lady's way. UnderFatLady grows to 1 as she comes
 * over him, and StompPoint covers the stretch from there to the stunt point.
 */
#include "levels/scripted/stomp.h"

#include <array>

#include "platform/engine/timing.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace ostaryn;
using playtest::Outcomes;

class StompTest : public LevelScriptTest<LevelFattyLadyAsPlayer> {
 protected:
  StompTest() { Open("stomp"); }

  static StuntmanBehaviour& Stunt() { return *Level().StuntmanBehaviourReference; }
  static float Share(std::string_view name) { return Level()._targetMovingAnimator->GetFloat(name); }
  static float LadysSpeed() { return Level()._targetAnimator->speed; }

  // Each call starts its own clock, so successive calls measure the intervals between events. A
  // condition that is not met is recorded as a failure, but the time is still returned.
  float SecondsUntil(const std::function<bool()>& condition) {
    const double start = timing::Now();
    EXPECT_TRUE(RunUntil(condition));
    return static_cast<float>(timing::Now() - start);
  }
};

TEST_F(StompTest, TheLeapfrogsCamerasTakeOverAtTheStuntAndOnContinueAndTheFirstWatchesHimFall) {
  const StuntSteps& steps = Stunt()._stuntSequence;
  const Ref<VirtualCamera> chase = steps.at(0).VirtualCameraBegin();
  const Ref<VirtualCamera> leapfrog = steps.at(1).VirtualCameraBegin();
  const Ref<VirtualCamera> landing = steps.at(1).VirtualCameraEnd();
  const Ref<VirtualCamera> homeStretch = steps.at(2).VirtualCameraEnd();
  const auto priorities = [&] {
    return std::array{chase->priority, leapfrog->priority, landing->priority, homeStretch->priority};
  };
  Do("tap\nwait handles");
  EXPECT_EQ(priorities(), (std::array{0, 5, 0, 0}));
  EXPECT_EQ(LiveCamera(), leapfrog);
  Do("wait continue\nclick continue");
  // The landing camera wins with 6 over the leapfrog's 5, while the last camera's 2 keeps it in
  // waiting.
  EXPECT_EQ(priorities(), (std::array{0, 5, 6, 2}));
  EXPECT_EQ(LiveCamera(), landing);

  Open("stomp");
  Do("tap\nwait handles");
  Stunt().RagdollController(true);
  // Looks the step up again, because the cameras held above belong to the scene that was open
  // before.
  EXPECT_EQ(Stunt().CurrentVirtualCamera, Stunt()._stuntSequence.at(1).VirtualCameraBegin());
  EXPECT_EQ(Stunt().CurrentVirtualCamera->lookAt, Ref(&Stunt()._ragdollCollider.at(0)->transform()));
}

TEST_F(StompTest, TheStepsKeepTheirTimes) {
  constexpr float kTolerance = 0.06f;
  const Animator& animator = *Stunt().AnimatorReference();
  Tap();
  // The result is dropped: this wait only brings the game to the start of step 1, from which the
  // next interval is measured.
  SecondsUntil([] { return Stunt().CurrentSequenceID == 1; });
  EXPECT_NEAR(SecondsUntil([] { return Stunt().IsJointsManupulated; }), 1.5f, kTolerance);
  EXPECT_NEAR(SecondsUntil([] { return playtest::ButtonOnScreen("Continue").has_value(); }), 2, kTolerance);
  Do("drag left_arm 0 -0.14\ndrag right_arm 0 -0.14\ndrag head 0 -0.07\nwait continue\nclick continue");
  EXPECT_NEAR(SecondsUntil([&] { return animator.speed == 1; }), 0.75f, kTolerance);
}

TEST_F(StompTest, SheFreezesOverHimAndComesDownInTheVatAfterContinue) {
  Do("tap\nwait 1");
  EXPECT_NEAR(Share("UnderFatLady"), 0.4f, 0.05f);
  // The first value seen at 0.99 or above must be exactly 1, so the share has to finish on 1 and
  // not merely come near it.
  SecondsUntil([] { return Share("UnderFatLady") >= 0.99f; });
  EXPECT_EQ(Share("UnderFatLady"), 1);
  EXPECT_NEAR(SecondsUntil([] { return LadysSpeed() == 0; }), 0.5f, 0.05f);

  Do("wait continue");
  EXPECT_EQ(Share("StompPoint"), 0);
  Do("click continue");
  EXPECT_NEAR(SecondsUntil([] { return LadysSpeed() == 1; }), 0.25f, 0.05f);
  Do("wait panel");
  EXPECT_EQ(Share("StompPoint"), 1);
  EXPECT_EQ(Level()._targetAnimator->CurrentState(), "Stomp");
}

TEST_F(StompTest, TheSecondShareIsNegativeWhileSheIsShortOfHim) {
  const float over = Level()._pathPreviewOfFatLadyOverStuntman->PathValueOnPreview();
  const float stuntPoint = Level()._pathPreviewAtStuntPosition->PathValueOnPreview();
  Level().TransitionRunningManAtStuntPoint();
  RunFrames(2);
  // He has not run yet, so his path value is 0 and the share (0 - over) / (stuntPoint - over) is
  // negative. With over 0.4 and stuntPoint 0.6 it would be -2.
  EXPECT_NEAR(Share("StompPoint"), -over / (stuntPoint - over), 1e-3f);
}

TEST_F(StompTest, ALateSecondClickOnContinueDoesNotStrandHim) {
  PlayToContinue("stomp.pass");
  SecondsUntil([] { return Stunt().CurrentSequenceID == 2; });
  // Raises the click event directly, so it arrives in the last step whether or not the button can
  // still be clicked.
  Stunt()._continueButton->onClick.Raise();
  Do("wait panel");
  EXPECT_EQ(Outcomes(), Lines{"complete"});
}

TEST_F(StompTest, BothTheArmsAndTheHeadMustComeDown) {
  // Each half of the solution is played alone. Continue appears in both cases, but the level must
  // fail.
  for (const std::string drags : {"drag left_arm 0 -0.14\ndrag right_arm 0 -0.14", "drag head 0 -0.07"}) {
    Open("stomp");
    Do("tap\nwait handles\n" + drags + "\nwait continue\nclick continue\nwait panel");
    EXPECT_EQ(Outcomes(), Lines{"fail"}) << drags;
  }
}

}  // namespace
