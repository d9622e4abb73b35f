/*
 * Drives two animator floats from how far the lady has come along her path. Her tracker reports
 * that progress while the level is enabled, and each transition starts an updater that turns the
 * latest value into a share of its own stretch. An updater stops itself on arrival. The first
 * stretch ends at the place over him, where the second begins.
 */
#include "levels/scripted/stomp.h"

#include "platform/tween/tween.h"

namespace ostaryn {
namespace {

constexpr float kAsGoodAsThere = 0.99f;

}  // namespace

void LevelFattyLadyAsPlayer::OnEnable() {
  BaseClassForStuntmanLevel::OnEnable();
  _pathTrackerOfFatLady->OnPassingInterpolatedValueByPositionOnPath.Add(this,
                                                                        &LevelFattyLadyAsPlayer::OnLadyMoved);
}

void LevelFattyLadyAsPlayer::OnDisable() {
  BaseClassForStuntmanLevel::OnDisable();
  _pathTrackerOfFatLady->OnPassingInterpolatedValueByPositionOnPath.Remove(
      this, &LevelFattyLadyAsPlayer::OnLadyMoved);
}

void LevelFattyLadyAsPlayer::TransitionRunningManUnderFatLady() {
  _updateThreadForMovingUnderFattyLady.StartUpdate(1);
}

void LevelFattyLadyAsPlayer::MoveUnderLady() {
  const float overHim = _pathPreviewOfFatLadyOverStuntman->PathValueOnPreview();
  if (ShowProgress("UnderFatLady", 0, overHim, _updateThreadForMovingUnderFattyLady)) {
    ChangeTargetSpeed(1, 0, 0.5f);
  }
}

void LevelFattyLadyAsPlayer::TransitionRunningManAtStuntPoint() {
  ChangeTargetSpeed(0, 1, 0.25f);
  _updateThreadForMovingAtStuntPoint.StartUpdate(1);
}

void LevelFattyLadyAsPlayer::MoveToStuntPoint() {
  ShowProgress("StompPoint", _pathPreviewOfFatLadyOverStuntman->PathValueOnPreview(),
               _pathPreviewAtStuntPosition->PathValueOnPreview(), _updateThreadForMovingAtStuntPoint);
}

bool LevelFattyLadyAsPlayer::ShowProgress(std::string_view parameter, float from, float to,
                                          Updater& updater) {
  // With places at 0.4 and 0.8, a progress of 0.6 gives 0.5, and 0.797 gives 0.9925, which already
  // counts as there. The two places must differ, or this divides by zero.
  const float share = (_interpolatedValueOnFatladyPosition - from) / (to - from);
  const bool isThere = share >= kAsGoodAsThere;
  // The updater stops on arrival, so no later update could close the last hundredth; the float
  // goes straight to 1.
  _targetMovingAnimator->SetFloat(parameter, isThere ? 1 : share);
  if (isThere) updater.StopUpdate();
  return isThere;
}

void LevelFattyLadyAsPlayer::ChangeTargetSpeed(float from, float to, float seconds) {
  tween::Float(this, from, to, seconds, [this](float speed) { _targetAnimator->speed = speed; });
}

}  // namespace ostaryn
