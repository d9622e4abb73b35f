#pragma once

#include <vector>

#include "game/posing/effector_manager.h"
#include "game/sequencer/stunt_sequence.h"
#include "game/sequencer/stuntman_limb.h"
#include "game/stunt/path_rider.h"
#include "game/stunt/ragdoll.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"

namespace ostaryn {

/// Plays a stunt that the scene describes as a list of steps, with no script of its own.
///
/// It sits on the stuntman and carries his parent along the path. The first tap starts the run and step 0,
/// Continue ends the current step, and the scene's triggers go on to the next. The last entry is no step but
/// the end marker: reaching it completes the level.
class StuntmanBehaviour final : public Component {
 public:
  using StuntSequence = ostaryn::StuntSequence;
  using StuntmanLimb = ostaryn::StuntmanLimb;

  // Each is given the current step, and the last two the pace, from 1 at full speed to 0 at the standstill.
  Event<int> OnSequenceStartEvent;
  Event<int> OnSequenceEndEvent;
  Event<int, float> OnTimeBlendIn;   ///< At every update of a slow-down.
  Event<int, float> OnTimeBlendOut;  ///< At every update of a speed-up.

  Ref<VirtualCamera> CurrentVirtualCamera;  ///< The camera that a step raised last.
  int CurrentSequenceID = -1;               ///< -1 before the first tap.
  bool IsJointsManupulated = false;         ///< The limbs are open for posing.

  Ref<Taluvex::EffectorManager> _effectorManagerReference;
  Ref<Animator> _animator;  ///< It has the trigger "Run" and the bool "Celebrate".
  std::vector<StuntmanLimb> _stuntmanLimbs;
  Taluvex::Colliders _ragdollCollider;  ///< The camera looks at entry 0 in a fall.
  float _runningSpeed = 0;              ///< Metres a second at full pace.
  Ref<Path> _pathCreator;
  Ref<UiRect> _continueRectTransform;  ///< At scale 0 until it pops in.
  Ref<Button> _continueButton;
  StuntSteps _stuntSequence;

  Ref<Animator> AnimatorReference() const { return _animator; }

  /// Ends the current step and starts the next. At the end marker he celebrates, unless he has fallen.
  void GoToNextSequence();
  /// Lets him go limp, which fails the level 2 s later, or gives him back to the animator. The run goes on.
  void RagdollController(bool activate);
  /// Starts or stops the run along the path.
  void Run(bool enabled);

  void StartSequence(int sequenceID);
  /// Ends the current step, unless it has ended already.
  void EndSequence();
  /// Opens the enabled limbs for posing; Continue pops in 2 s later.
  void ActivateBoneIK();
  void DeactivateJoints();
  /// Logs an error when there is no such entry.
  bool IsValidSequence(int sequenceID) const;
  /// Connects the posing input, Continue and the steps. Its creation does this.
  void Initialize();

  void OnCreate() override { Initialize(); }
  void OnFrame() override;

 private:
  using CameraOfStep = Ref<VirtualCamera> (StuntSequence::*)() const;

  int EntryCount() const { return static_cast<int>(_stuntSequence.size()); }
  StuntSequence& CurrentStep() { return _stuntSequence.at(CurrentSequenceID); }

  void RaiseCamera(CameraOfStep cameraOf, int lead);
  void Advance(float speed);
  void SlowToStandstill(float seconds);
  void SpeedUp(float seconds);
  /// Moves him along the path and plays his animation while a blend plays, at its pace in each frame, so that
  /// he comes to rest in the same place and pose on any clock.
  void Coast(float fromPace, float toPace, float seconds);
  void SetPace(float pace, const Event<int, float>& blendEvent);
  void OnContinueClicked();
  void Celebrate();

  Taluvex::PathRider _rider{.turnsWithPath = true};
  Tween _coast;
  float _currentRunningSpeed = 0;
  bool _isTapped = false;
  bool _isRunning = false;
  bool _hasFallen = false;
};

}  // namespace ostaryn
