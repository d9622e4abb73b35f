#pragma once

#include <functional>
#include <initializer_list>

#include "game/stunt/stunt_script.h"

namespace Taluvex {

/// The skeleton of the scripted levels: the handles appear together, three quarters into the slow-down.
///
/// A level writes `SecondSequence`, `ThirdSequence` and `ActiveRun`, and overrides whatever else it does
/// differently. It holds no fields of its own: the levels derive from `ScriptedStunt`, which adds theirs.
class ScriptedSkeleton : public StuntScript {
 public:
  /// From "idle" to "Run", and off he goes.
  void FirstSequence() override;
  /// Shows the handles and hands the limbs over to the player.
  virtual void ActivateJoints();
  /// The click on Continue.
  virtual void ThirdSequence() = 0;
  /// Hides the handles and Continue, and schedules the pose's fade.
  void DeactivateHitBox();
  /// Ends every tween, lets him go limp, and fails the level 2 s later.
  void RagdollControl(bool activate) override;

  const Limbs& LimbsWithHandles() const final { return _posing.limbs; }
  void OnFrame() override;

 protected:
  struct Posing {
    Limbs limbs;
    float holdSeconds;  ///< How long after Continue the pose stays whole.
    float fadeSeconds;  ///< How long it then takes to fade.
  };

  explicit ScriptedSkeleton(Posing posing) : _posing(std::move(posing)) {}

  // What a level may change.

  /// From "Run" to "Celebrate"; he stops, and `vCam1` turns to him.
  void PlayCelebration() override;
  /// Hides the handle's marker.
  virtual void HideHandle(SceneObject& hitBox);
  /// Starts the pose's fade.
  virtual void DelayedCall();
  /// The path speed once the resume is complete.
  virtual float RunOnSpeed() { return StageFields().speed; }
  void AnimateWeight(float weight) override;

  // The verbs.

  /// Gives `vCam1`, `vCam2` and `vCam3` their priorities in that order; those left out keep theirs.
  void SetCameraPriorities(std::initializer_list<int> priorities);

  /// Slows the run, his animation and whatever `alongside` drives, and shows the handles on the way.
  void SlowToStandstill(float seconds, PaceListener alongside = {});
  // Its two halves, for a level in which they take different times.
  void SlowRun(float seconds);
  void SlowAction(float seconds, PaceListener alongside);

  /// `SlowToStandstill`, with the animator's "Blend" rising to 1 on the same curve.
  void BlendToStandstill(float seconds, PaceListener alongside = {});
  /// Takes "Blend" back to 0 over a second.
  void BlendOut();

  /// Clears the screen and brings him back to speed, after which every frame moves him on (`isRunningOn`).
  void Resume(float seconds = 2);
  /// The same, with `atSpeed` in place of moving him on.
  void Resume(float seconds, std::function<void()> atSpeed);
  /// Brings his animation back to speed over a second.
  void ResumeAnimation(PaceListener alongside = {});
  /// The same, with the animator's "Blend2" rising to 1 as it does.
  void ResumeAnimationAndBlend();
  /// Lets the animation play at once, from one state to another.
  void PlayOn(std::string_view from, std::string_view to);

  /// Turns `camera` to his fallen body.
  void WatchFallWith(VirtualCamera& camera);
  /// Stops him, reports the level complete and turns `camera` to him.
  void StopAndComplete(VirtualCamera& camera);

  bool isRunningOn = false;  ///< Every frame moves him along the path after the stunt.

 private:
  void OnContinueClicked() final { ThirdSequence(); }
  PaceListener WithAnimator(PaceListener alongside);

  Posing _posing;
  Tween _awaitedSlowDown;  ///< Empty again once it has brought up the handles.
};

}  // namespace Taluvex
