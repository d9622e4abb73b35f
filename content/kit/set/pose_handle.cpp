#include "content/kit/set/pose_handle.h"

#include <algorithm>

#include "game/posing/object_holder.h"
#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets.h"

namespace kit {
namespace {

/// A finger may miss the ring by this much of its size and still grab it.
constexpr float kForgiveness = 1.25f;

void AddMarker(SceneObject& face) {
  const auto canvas = ui::AddWorldCanvas(face, {1, 1}, FlatSpace::WorldOnTop);
  // Bright inside a dark rim, so that it shows against any set, and hollow, so that it hides no face.
  const auto marker = ui::AddImage(
      canvas, "Marker", {},
      {.color = Rgb(0x1d2444), .cornerRadius = Image::kRound, .borderWidth = 0.17f, .isHollow = true});
  ui::AddImage(
      marker, "Ring", {.size = Vec2(0.93f)},
      {.color = Rgb(0xffe135), .cornerRadius = Image::kRound, .borderWidth = 0.1f, .isHollow = true});
}

}  // namespace

Ref<PoseHandle> PoseHandle::Make(const Taluvex::Rig& rig, Taluvex::Limb limb) {
  SceneObject& hitBox = *rig.Bone(limb).object().CreateChild("HitDetect");
  hitBox.layer = kHandleLayer;
  hitBox.transform().SetLocalScale(0);
  AddMarker(*hitBox.CreateChild("Face"));

  const Ref<PoseHandle> handle = hitBox.Add<PoseHandle>();
  handle->_limb = limb;
  handle->_bone = rig.Bone(limb);
  handle->_target = rig.Constraint(limb).target;
  handle->_grip = hitBox.Add<SphereCollider>();
  handle->_grip->SetTrigger(true);
  hitBox.Add<Taluvex::ObjectHolder>()->gameObject = handle->_target->object();
  return handle;
}

float PoseHandle::ShownShare() const {
  return Taluvex::MarkerOf(transform()).IsActive() ? transform().LocalScale().x : 0;
}

void PoseHandle::OnLateFrame() {
  if (ShownShare() == 0) return;
  FaceCamera();
  if (input::PointerReleased()) TakeUpSlack();
}

void PoseHandle::FaceCamera() {
  const Camera& camera = *Camera::Main();
  const Vec2 screenScale = Device::Current().screenSize / Canvas::kReferenceSize;
  const float pixels = kDiameter * std::min(screenScale.x, screenScale.y);
  const Vec3 onScreen = camera.WorldToScreen(transform().Position());
  const float metres = glm::distance(camera.ScreenToWorld(onScreen + kUp * pixels), transform().Position());
  const float diameter = metres / _bone->Scale().x;

  Transform& face = transform().Child(0);
  face.SetRotation(camera.transform().Rotation());
  face.SetLocalScale(diameter);
  _grip->radius = diameter / 2 * kForgiveness;
}

/// A target that was dragged far out of reach comes back, or the next drag would begin with a dead stretch.
void PoseHandle::TakeUpSlack() {
  constexpr float kMaxSlack = 0.25f;
  const Vec3 tip = _bone->Position();
  _target->SetPosition(tip + ClampLength(_target->Position() - tip, kMaxSlack));
}

}  // namespace kit
