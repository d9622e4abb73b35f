#pragma once

#include "game/stunt/rig.h"
#include "platform/physics/collider.h"

namespace kit {

/// The layer of the handles' hit boxes, which the posing input casts against and which touches nothing.
inline constexpr int kHandleLayer = 8;

/// The ring by which the player drags one limb. It rides on the end of the limb, faces the camera, and keeps
/// one size on screen however far away that is.
class PoseHandle final : public Component {
 public:
  /// Pixels across at 540 x 960.
  static constexpr float kDiameter = 58;

  /// Makes the handle of one of `rig`'s limbs, at scale 0. Its object is the hit box.
  static Ref<PoseHandle> Make(const Taluvex::Rig& rig, Taluvex::Limb limb);

  Taluvex::Limb PosedLimb() const { return _limb; }
  /// How far it has popped up, from 0 to 1; 0 once its marker is hidden.
  float ShownShare() const;

  void OnLateFrame() override;

 private:
  void FaceCamera();
  void TakeUpSlack();

  Taluvex::Limb _limb{};
  Ref<Transform> _bone;
  Ref<Transform> _target;
  Ref<SphereCollider> _grip;
};

}  // namespace kit
