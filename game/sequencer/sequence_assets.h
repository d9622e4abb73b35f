#pragma once

#include "game/sequencer/scriptable_action.h"
#include "platform/path/path.h"
#include "platform/routine/routine.h"
#include "platform/tween/tween.h"

namespace Taluvex {

/// What the three phases of a stunt have in common: a push along world z, and a change of animation.
class StuntPhase {
 public:
  float moveDistance = 0;    ///< Metres.
  float moveDuration = 0;    ///< Seconds.
  float animationSpeed = 1;  ///< Kept with the settings; no phase reads it.

  bool isTaskDone = false;       ///< A performance has finished. It is never cleared.
  Ref<Animator> animController;  ///< That of the last performance.

 protected:
  /// Starts to push `animator`'s object, and remembers the animator.
  Tween Push(Ref<Animator> animator, Ease ease);
  /// Takes the remembered animator's speed from one value to another.
  Tween ChangeSpeed(Ref<Asset> owner, float from, float to, float seconds);
};

/// The run-up. It only holds the settings: the run itself is up to the scene.
class InitialSequenceSO final : public ScriptableAction<Ref<Path>>, public StuntPhase {
 public:
  Event<> transitionEvent;

  float GetMoveDistance() const { return moveDistance; }
  float GetMoveDuration() const { return moveDuration; }

  bool PerformSequence(Ref<Animator> animator, std::string previousState, std::string currentState,
                       Ref<Path> path) override;
};

/// The push that ends in a standstill, 4.25 s after it began.
class MiddleSequenceSO final : public ScriptableAction<Ref<Path>>, public StuntPhase {
 public:
  Event<> transitionEvent;  ///< Raised at the standstill.

  bool PerformSequence(Ref<Animator> animator, std::string previousState, std::string currentState,
                       Ref<Path> path) override;

 private:
  Routine SlowMotion(Ref<Animator> animator, Tween push, std::string previousState, std::string currentState);
};

/// The push out of the pose, which ends in the celebration.
class ThirdSequenceSO final : public ScriptableAction<std::string>, public StuntPhase {
 public:
  Event<> completionEvent;  ///< Raised when the push has ended or been killed.
  Ease ease = Ease::OutQuad;

  bool PerformSequence(Ref<Animator> animator, std::string previousState, std::string currentState,
                       std::string celebrateState) override;

 private:
  Routine ClimbDown(Ref<Animator> animator, Tween push, std::string previousState, std::string currentState,
                    std::string celebrateState);
};

}  // namespace Taluvex
