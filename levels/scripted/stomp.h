#pragma once

#include "core/update/batched_update_thread.h"
#include "game/path/path_creator_interpolator.h"
#include "game/path/path_creator_preview.h"
#include "game/sequencer/base_class_for_stuntman_level.h"

namespace ostaryn {

/// A heavy lady leaps over the running stuntman and comes down with a stomp. The sequencer plays his part;
/// this script plays hers, from how far she has come along her own path.
class LevelFattyLadyAsPlayer final : public BaseClassForStuntmanLevel {
 public:
  Ref<Animator> _targetAnimator;        ///< Stops once she is over him.
  Ref<Animator> _targetMovingAnimator;  ///< It has the floats "UnderFatLady" and "StompPoint".
  // Two places on her path, in this order and neither at its start.
  Ref<toolset::PathCreatorPreview> _pathPreviewOfFatLadyOverStuntman;
  Ref<toolset::PathCreatorPreview> _pathPreviewAtStuntPosition;
  Ref<toolset::PathCreatorInterpolator> _pathTrackerOfFatLady;

  /// From now on "UnderFatLady" rises to 1 as she nears the place over him.
  void TransitionRunningManUnderFatLady();
  /// Restarts `_targetAnimator`, and "StompPoint" rises to 1 as she goes on from there to the stunt point.
  void TransitionRunningManAtStuntPoint();

  void OnEnable() override;
  void OnDisable() override;

 private:
  using Updater = quorin::core::BatchedUpdateThread;

  void OnSequenceStart(int) override {}
  void OnSequenceEnd(int) override {}
  void OnTimeBlendIn(int, float) override {}
  void OnTimeBlendOut(int, float) override {}

  void OnLadyMoved(float progress) { _interpolatedValueOnFatladyPosition = progress; }
  void MoveUnderLady();
  void MoveToStuntPoint();
  /// Sets the float to the share of her way between two places. True when she is there, which ends `updater`.
  bool ShowProgress(std::string_view parameter, float from, float to, Updater& updater);
  void ChangeTargetSpeed(float from, float to, float seconds);

  Updater _updateThreadForMovingUnderFattyLady{[this] { MoveUnderLady(); }};
  Updater _updateThreadForMovingAtStuntPoint{[this] { MoveToStuntPoint(); }};
  float _interpolatedValueOnFatladyPosition = 0;
};

}  // namespace ostaryn
