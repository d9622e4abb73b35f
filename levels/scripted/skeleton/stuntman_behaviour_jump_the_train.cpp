/*
 * Plays the train jump on the scripted skeleton and tells other scripts about it. Each of the
 * three sequence methods does its own part of the stunt and raises the matching event, which
 * `EventAt` finds for a given `Moment`. The last two methods hand this class's own fields to the
 * skeleton.
 */
#include "levels/scripted/skeleton/stuntman_behaviour_jump_the_train.h"

#include <stdexcept>

namespace ostaryn {

void StuntmanBehaviourJumpTheTrain::FirstSequence() {
  ChangeAnimation("idle", "Run");
  // Listeners run before `isRunning` is set, so they still find him standing.
  OnFirstSequenceEvent.Raise();
  isRunning = true;
}

void StuntmanBehaviourJumpTheTrain::SecondSequence() {
  animator->SetBool("Run", false);
  SetCameraPriorities({1, 2, 0});
  BlendToStandstill(kSlowDownSeconds);
  OnSecondSequenceEvent.Raise();
}

void StuntmanBehaviourJumpTheTrain::ThirdSequence() {
  // Only begins the resume, so listeners of the third event hear it before he is back at speed.
  Resume();
  OnThirdSequenceEvent.Raise();
}

void StuntmanBehaviourJumpTheTrain::ActiveRun() {
  animator->speed = 1;
  animator->SetBool("Run", true);
}

void StuntmanBehaviourJumpTheTrain::RagdollControl(bool activate) {
  ScriptedSkeleton::RagdollControl(activate);
  WatchFallWith(*_vCam2);
}

void StuntmanBehaviourJumpTheTrain::SwitchCamera(int cameraIndex) {
  // An index outside 0 to 2 matches no case and leaves the priorities alone.
  switch (cameraIndex) {
    case 0: return SetCameraPriorities({3, 2, 1});
    case 1: return SetCameraPriorities({2, 3, 1});
    case 2: return SetCameraPriorities({1, 2, 3});
  }
}

Event<>& StuntmanBehaviourJumpTheTrain::EventAt(Moment moment) {
  switch (moment) {
    case Moment::FirstSequence: return OnFirstSequenceEvent;
    case Moment::SecondSequence: return OnSecondSequenceEvent;
    case Moment::ThirdSequence: return OnThirdSequenceEvent;
  }
  // Reached only by a value cast from outside the enum.
  throw std::invalid_argument("Not a moment of the stunt");
}

void StuntmanBehaviourJumpTheTrain::UpdateDistance(float pathSpeed) {
  // Set before the base moves him, so that this very step uses it.
  rider.turnsWithPath = isRunning || isRunningOn;
  ScriptedSkeleton::UpdateDistance(pathSpeed);
}

void StuntmanBehaviourJumpTheTrain::AnimateWeight(float weight) {
  console::Info("AnimationWeight = {0}", weight);
  ScriptedSkeleton::AnimateWeight(weight);
}

/// He is not stopped, so the scene's path must end at its finish.
void StuntmanBehaviourJumpTheTrain::PlayCelebration() {
  ChangeAnimation("Run", "Celebrate");
  CompleteLevel(*_vCam1);
}

StuntmanBehaviourJumpTheTrain::Stage StuntmanBehaviourJumpTheTrain::StageFields() {
  return {_pathCreator, _speed, _continueButton, _UIButton, _vCam1, _vCam2, _vCam3, _OnFirstSequence};
}

Taluvex::RigFields StuntmanBehaviourJumpTheTrain::BodyFields() {
  // Matched by position: the hands fill the places that `ScriptedStunt` gives to its arms.
  return {_leftLegObject, _rightLegObject, _leftHandObject, _rightHandObject,
          _headObject,    _leftFoot,       _rightFoot,      _leftHand,
          _rightHand,     _head,           _hitBoxs,        _ragdollCollider};
}

}  // namespace ostaryn
