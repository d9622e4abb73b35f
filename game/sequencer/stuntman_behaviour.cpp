/*
 * Drives a stuntman through his list of steps and along his path. Each step may raise a camera,
 * slow him down as it starts, open or close his limbs, and speed him up again as it ends, with
 * events raised on the way. CurrentSequenceID ties this together: the camera ranking, the blend
 * callbacks and the events all read it at the moment they run. Movement has two sources that take
 * turns, OnFrame at the stored speed and the coast tween while a blend plays.
 */
#include "game/sequencer/stuntman_behaviour.h"

#include <utility>
#include "game/hud/ui_manager.h"

#include "game/stunt/stunt_tweens.h"
#include "platform/engine/input.h"
#include "platform/math/scalar.h"
#include "platform/tween/transform_tweens.h"

namespace ostaryn {
namespace {

using Taluvex::UIManager;

// Seconds of real time.
constexpr float kContinueDelay = 2;
constexpr float kFailDelay = 2;

}  // namespace

void StuntmanBehaviour::Initialize() {
  CurrentSequenceID = -1;
  _currentRunningSpeed = _runningSpeed;

  _effectorManagerReference->images.clear();
  for (const StuntmanLimb& limb : _stuntmanLimbs) {
    if (limb.IsLimbEnabled()) _effectorManagerReference->images.push_back(limb.ControlPoint()->transform());
  }
  _continueButton->onClick.Add(this, &StuntmanBehaviour::OnContinueClicked);
  // From here on, assigning a new list to _stuntSequence throws, so the scene's steps have to be
  // in place before this runs.
  _stuntSequence.Initialize();
}

void StuntmanBehaviour::OnFrame() {
  if (input::PointerPressed() && !_isTapped) {
    _isTapped = true;
    UIManager::Instance->DisableStartGUI();
    Run(true);
    GoToNextSequence();
  }
  // While a blend plays, it is the blend that moves him.
  if (_isRunning && !_coast.IsActive()) Advance(_currentRunningSpeed);
}

void StuntmanBehaviour::Advance(float speed) {
  _rider.Advance(*transform().Parent(), *_pathCreator, speed);
}

void StuntmanBehaviour::Run(bool enabled) {
  _isRunning = enabled;
  if (enabled) _animator->SetTrigger("Run");
}

void StuntmanBehaviour::GoToNextSequence() {
  console::Info("GotNextSequence : Called");
  if (CurrentSequenceID >= 0) EndSequence();
  CurrentSequenceID = SaturatingAdd(CurrentSequenceID, 1);
  // With 4 entries, the first tap starts step 0, two more calls start steps 1 and 2, and the next
  // reaches entry 3, the end marker. A list of one entry celebrates on the first tap. Calls after
  // the marker only count the ID up, with StartSequence logging an error and doing nothing else.
  if (CurrentSequenceID == EntryCount() - 1) {
    Celebrate();
  } else {
    StartSequence(CurrentSequenceID);
  }
}

void StuntmanBehaviour::Celebrate() {
  // A fall leaves the level to the delayed fail that RagdollController has scheduled, so
  // completion must not be reported as well.
  if (_hasFallen) return;
  _animator->SetBool("Celebrate", true);
  UIManager::Instance->LevelComplete();
}

bool StuntmanBehaviour::IsValidSequence(int sequenceID) const {
  const bool isValid = sequenceID >= 0 && sequenceID < EntryCount();
  if (!isValid) console::Error("InvalidSequence = {0}", sequenceID);
  return isValid;
}

void StuntmanBehaviour::StartSequence(int sequenceID) {
  if (!IsValidSequence(sequenceID)) return;
  // Set before the rest, because CurrentStep, RaiseCamera and the start event all work from this
  // ID.
  CurrentSequenceID = sequenceID;
  const StuntSequence& step = CurrentStep();

  if (step.IsDeactivatingJointsIfAny() && IsJointsManupulated) DeactivateJoints();
  if (step.VirtualCameraBegin()) RaiseCamera(&StuntSequence::VirtualCameraBegin, EntryCount());
  if (step.IsTimeBlendingEnabled()) SlowToStandstill(step.DurationForBlending());
  step.OnSequenceBeginEvent().Raise();
  OnSequenceStartEvent.Raise(CurrentSequenceID);
}

// A step whose own end event was raised elsewhere is already marked by the listener that its
// Initialize added, so this then returns without touching the camera, the pace or the events.
void StuntmanBehaviour::EndSequence() {
  if (!IsValidSequence(CurrentSequenceID)) return;
  StuntSequence& step = CurrentStep();
  // Marked before its listeners run, or one that goes on to the next step would end this one without end.
  if (std::exchange(step.IsEndSequenceInvoked, true)) return;

  console::Info("EndSequence ({0})", CurrentSequenceID);
  if (step.VirtualCameraEnd()) RaiseCamera(&StuntSequence::VirtualCameraEnd, EntryCount() + 1);
  if (step.IsTimeBlendingEnabled()) SpeedUp(step.DurationForBlending() / 2);
  step.OnSequenceEndEvent().Raise();
  OnSequenceEndEvent.Raise(CurrentSequenceID);
}

/// Ranks the cameras of one kind by their steps, and puts the current step's `lead` above its rank.
void StuntmanBehaviour::RaiseCamera(CameraOfStep cameraOf, int lead) {
  for (int id = 0; id < EntryCount(); ++id) {
    const Ref<VirtualCamera> camera = (_stuntSequence[id].*cameraOf)();
    // With 4 entries and step 1 current, the begin cameras get 0, 5, 2 and 3. The end camera of
    // step 1 gets 1 + 5 = 6, which puts it above the begin camera of the same step.
    if (camera) camera->priority = id == CurrentSequenceID ? id + lead : id;
  }
  // Both callers have checked that the current step has this camera, so a step without one leaves
  // the former camera here.
  CurrentVirtualCamera = (CurrentStep().*cameraOf)();
}

void StuntmanBehaviour::SlowToStandstill(float seconds) {
  // The coast moves him and sets the animator's speed, while the tween below updates
  // _currentRunningSpeed and the listeners. When the coast is over, OnFrame carries on with that
  // stored speed, by then 0, and so he stays where he stopped.
  Coast(1, 0, seconds);
  // The pace rounds to exactly 0 a few frames before the tween's end, and stays there.
  tween::Float(this, 1, 0, seconds, [this, hasOpened = false](float pace) mutable {
    SetPace(pace, OnTimeBlendIn);
    if (pace == 0 && CurrentStep().IsActivateJoints() && !std::exchange(hasOpened, true)) ActivateBoneIK();
  }).SetEase(Ease::OutQuint);
}

void StuntmanBehaviour::SpeedUp(float seconds) {
  Coast(0, 1, seconds);
  tween::Float(this, 0, 1, seconds, [this](float pace) {
    SetPace(pace, OnTimeBlendOut);
  }).SetEase(Ease::OutQuint);
}

void StuntmanBehaviour::Coast(float fromPace, float toPace, float seconds) {
  // Ends a blend that is still playing; otherwise two of them would both advance him and set the
  // animator's speed in the same frame.
  _coast.Kill();
  _coast = tween::Rate(this, fromPace, toPace, seconds, [this](float pace) {
             _animator->speed = pace;
             if (_isRunning) Advance(_runningSpeed * pace);
           }).SetEase(Ease::OutQuint);
}

void StuntmanBehaviour::SetPace(float pace, const Event<int, float>& blendEvent) {
  _currentRunningSpeed = _runningSpeed * pace;
  blendEvent.Raise(CurrentSequenceID, pace);
}

void StuntmanBehaviour::ActivateBoneIK() {
  for (const StuntmanLimb& limb : _stuntmanLimbs) {
    if (limb.IsLimbEnabled()) limb.Open();
  }
  IsJointsManupulated = true;
  tween::DelayedCall(this, kContinueDelay,
                     [this] { stunt_tweens::PopInButton(_continueRectTransform->transform()); });
}

void StuntmanBehaviour::DeactivateJoints() {
  for (const StuntmanLimb& limb : _stuntmanLimbs) {
    if (limb.IsLimbEnabled()) limb.Close();
  }
  // StartSequence closes the limbs only while this is set. Closing limbs that are closed already
  // would start their weights at 1 again and pull them back to their targets.
  IsJointsManupulated = false;
}

void StuntmanBehaviour::OnContinueClicked() {
  EndSequence();
  tween::Scale(_continueRectTransform->transform(), 0, 1).SetEase(Ease::OutBounce);
  UIManager::Instance->DisableObjective();
}

void StuntmanBehaviour::RagdollController(bool activate) {
  Taluvex::SwitchRagdoll(*_animator, _ragdollCollider, activate);
  if (!activate) return;

  // Stays set when the figure is later given back to the animator, and so does the scheduled fail.
  _hasFallen = true;
  tween::DelayedCall(this, kFailDelay, [] { UIManager::Instance->LevelFail(); });
  // Done last, as at(0) throws on an empty list; the fail has been scheduled by then.
  if (CurrentVirtualCamera) CurrentVirtualCamera->lookAt = _ragdollCollider.at(0)->transform();
}

}  // namespace ostaryn
