/*
 * Plays the phases of a stunt as a push of the animator's object, a change of animation and a
 * change of playback speed. In the middle and third phases, PerformSequence starts the push and
 * hands it to a routine, which waits on it, switches the animator's bools, and at the end raises
 * the phase's event and sets isTaskDone. The caller gets control back before that, so the end of a
 * performance shows in the event and the flag, not in the returned value.
 */
#include "game/sequencer/sequence_assets.h"

#include "platform/tween/transform_tweens.h"

namespace Taluvex {
namespace {

// Seconds.
constexpr float kLeadIn = 0.25f;  ///< Of a push, before the animation changes.
constexpr float kSlowDown = 4;
constexpr float kSpeedUp = 2;

void ChangeState(Animator& animator, std::string_view from, std::string_view to) {
  animator.SetBool(from, false);
  animator.SetBool(to, true);
}

}  // namespace

Tween StuntPhase::Push(Ref<Animator> animator, Ease ease) {
  Transform& body = animator->transform();
  animController = animator;
  // The goal is fixed here from the present world z: from z 3 with a moveDistance of 5, the push
  // heads for 8.
  return tween::MoveZ(body, body.Position().z + moveDistance, moveDuration).SetEase(ease);
}

Tween StuntPhase::ChangeSpeed(Ref<Asset> owner, float from, float to, float seconds) {
  // An asset may outlive the scene of its animator.
  const auto setSpeed = [this](float speed) {
    if (animController) animController->speed = speed;
  };
  return tween::Float(owner, from, to, seconds, setSpeed).SetEase(Ease::OutQuart);
}

bool InitialSequenceSO::PerformSequence(Ref<Animator> animator, std::string, std::string, Ref<Path>) {
  animController = animator;
  return isTaskDone;
}

bool MiddleSequenceSO::PerformSequence(Ref<Animator> animator, std::string previousState,
                                       std::string currentState, Ref<Path>) {
  const Tween push = Push(animator, Ease::OutQuart);
  StartTask(this, SlowMotion(animator, push, previousState, currentState));
  // Still false during the first performance; during a second one it is already true, as the first
  // has left it set.
  return isTaskDone;
}

Routine MiddleSequenceSO::SlowMotion(Ref<Animator> animator, Tween push, std::string previousState,
                                     std::string currentState) {
  co_await push.UntilPlayed(kLeadIn);
  ChangeState(*animator, previousState, currentState);

  const Tween slowDown = ChangeSpeed(this, 1, 0, kSlowDown);
  co_await slowDown.UntilEnded();
  // A longer push is still under way here: one of 6 s would carry the body on for 1.75 s after the
  // animation has stopped.
  push.Kill();
  co_await NextFrame();

  transitionEvent.RaiseUnguarded();
  console::Info("Ready For Transition");
  isTaskDone = true;
}

bool ThirdSequenceSO::PerformSequence(Ref<Animator> animator, std::string previousState,
                                      std::string currentState, std::string celebrateState) {
  const Tween push = Push(animator, ease);
  StartTask(this, ClimbDown(animator, push, previousState, currentState, celebrateState));
  return isTaskDone;
}

Routine ThirdSequenceSO::ClimbDown(Ref<Animator> animator, Tween push, std::string previousState,
                                   std::string currentState, std::string celebrateState) {
  co_await push.UntilPlayed(kLeadIn);
  ChangeState(*animator, previousState, currentState);
  // Nothing waits for this tween. With a push of 1.5 s the celebration begins at 1.5 s, while the
  // animator reaches full speed only at 2.25 s.
  ChangeSpeed(this, 0, 1, kSpeedUp);

  co_await push.UntilEnded();
  ChangeState(*animator, currentState, celebrateState);
  completionEvent.RaiseUnguarded();
  isTaskDone = true;
}

}  // namespace Taluvex
