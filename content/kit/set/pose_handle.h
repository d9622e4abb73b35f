#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/stunt/rig.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace kit {

/// The layer of the handles' hit boxes, which the posing input casts against and which touches nothing.
inline constexpr int kHandleLayer = 8;

/// The ring by which the player drags one limb. It rides on the end of the limb and keeps one size on screen
/// however far away that is; a badge on its rim shows which limb it moves.
///
/// It turns to the camera as it pops up, and then keeps that way in the world, whatever the limb does, unless
/// a level turns its first child. Whatever it drags stays where the limb can reach: never below the floor,
/// and pulled back to the limb's tip when the limb cannot get there.
///
/// The ring nearest to the camera is drawn on top of the others, which is the one that a press meets first.
/// Near a neighbour a ring's grip shrinks to the ring itself, and a ring that lies under another can still be
/// grabbed by its badge.
class PoseHandle final : public Component {
 public:
  /// Pixels across at 540 x 960.
  static constexpr float kDiameter = 58;

  /// Makes the handle of one of `rig`'s limbs, at scale 0. Its object is the hit box.
  static Ref<PoseHandle> Make(const Taluvex::Rig& rig, Taluvex::Limb limb);

  Taluvex::Limb PosedLimb() const { return _limb; }
  /// How far it has popped up, from 0 to 1; 0 once its marker is hidden.
  float ShownShare() const;
  /// The end of the limb, on which the ring sits.
  const Transform& Tip() const { return *_bone; }
  /// Where a press grabs it although another ring covers it.
  const Transform& Badge() const { return _badge->transform(); }

  /// After the posing input, so that the floor is kept before the limbs are solved.
  int Order() const override { return 1; }
  void OnEnable() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  void KeepAboveFloor();
  void KeepHandsHeld();
  void KeepWithinReach();
  void KeepFacing();
  void KeepSize();
  void Layer();
  void PlaceBadge();

  /// Its limb hangs from `carrier`, is posed, and reaches its target.
  bool IsHeldWithin(const Transform& carrier) const;
  /// Its limb would still reach its target if what carries it turned so about `pivot`.
  bool CanHold(Vec3 pivot, Quat turn) const;
  float RingPixels() const;
  std::vector<Ref<PoseHandle>> ShownNeighbours() const;
  /// On screen, from the middle of the nearest other ring that is shown; far away when there is none.
  float PixelsToNeighbour() const;
  bool IsCoveringNeighbour() const;

  Taluvex::Limb _limb{};
  Ref<Transform> _bone;
  Ref<Transform> _target;
  Ref<IkConstraint> _constraint;
  Ref<SphereCollider> _grip;
  Ref<Canvas> _ring;
  Ref<Image> _veil;  ///< Shows that the ring lies over another.
  Ref<Canvas> _badge;
  std::array<Ref<SceneObject>, 2> _symbols;  ///< The badge's, pointing right and pointing left.

  // Each is taken as it pops up.
  std::optional<Quat> _facing;   ///< Its own rotation in the world.
  std::optional<float> _lowest;  ///< The height below which its target is not dragged.
};

}  // namespace kit
