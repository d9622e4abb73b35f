#pragma once

#include "platform/animation/chain_ik.h"
#include "platform/animation/two_bone_ik.h"
#include "platform/ui/image.h"

namespace ostaryn {

/// A limb that a `StuntmanBehaviour` can hand over to the player.
struct StuntmanLimb {
  bool _enableLimb = false;
  Ref<Image> _controlPoint;      ///< The picture of its handle, which the posing input turns to the camera.
  Ref<Transform> _IKFocusPoint;  ///< Where its IK target is put as it opens.
  Ref<Transform> _hitBox;        ///< The handle; the first child of its first child is the marker.
  Ref<ChainIk> _chainIK;         ///< Either constraint may be left out.
  Ref<TwoBoneIk> _boneIK;

  bool IsLimbEnabled() const { return _enableLimb; }
  Ref<Image> ControlPoint() const { return _controlPoint; }
  Ref<Transform> IKFocusPoint() const { return _IKFocusPoint; }
  Ref<Transform> HitBox() const { return _hitBox; }
  Ref<ChainIk> ChainIK() const { return _chainIK; }
  Ref<TwoBoneIk> BoneIK() const { return _boneIK; }

  /// Shows the handle, and lets the limb follow it.
  void Open() const;
  /// Hides the handle's marker, and gives the limb back to the animation.
  void Close() const;
};

}  // namespace ostaryn
