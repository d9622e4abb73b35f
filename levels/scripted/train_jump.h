#pragma once

#include "core/update/batched_update_thread.h"
#include "game/path/path_creator_interpolator.h"
#include "game/path/path_creator_preview.h"
#include "levels/scripted/skeleton/base_class_for_level.h"

namespace ostaryn {

/// The stuntman flies over a train, which pulls in as he runs up and leaves on Continue.
class LevelJumpTheTrain final : public BaseClassForLevel {
 public:
  /// It has the float "PlatformEnter", which is 1 at the stunt point, and the trigger "IsExit".
  Ref<Animator> _animatorForTrainsStation;
  Ref<toolset::PathCreatorPreview> _stuntPreviewPosition;          ///< The stunt point; not the path's start.
  Ref<toolset::PathCreatorInterpolator> _pathCreatorInterpolator;  ///< Follows the stuntman.

  /// The take-off.
  void JumpPose();
  /// The landing: a roll, seen by the third camera.
  void ChangeCameraForPostStunt();

 private:
  void OnFirstSequence() override;
  void OnSecondSequence() override;
  void OnThirdSequence() override;

  void OnPassingInterpolatedPositionValueOfStuntMan(float value);
  void BringTrainIn();
  Animator& Stuntman() const { return *_stuntmanBehaviour().AnimatorReference(); }

  float _interpolatedValueOfStuntManPosition = 0;
  quorin::core::BatchedUpdateThread _updateThreadForMovingThePollOnScene{[this] { BringTrainIn(); }};
};

}  // namespace ostaryn
