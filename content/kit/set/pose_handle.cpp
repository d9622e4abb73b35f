#include "content/kit/set/pose_handle.h"

#include <algorithm>
#include <array>
#include <limits>

#include "content/kit/figure/skeleton.h"
#include "content/kit/set/prop.h"
#include "game/posing/object_holder.h"
#include "platform/engine/device.h"
#include "platform/math/scalar.h"
#include "platform/render/camera.h"
#include "platform/scene/roster.h"
#include "platform/ui/widgets.h"

namespace kit {
namespace {

using Taluvex::Limb;

constexpr Color kRim = Rgb(0x1d2444);
constexpr Color kGold = Rgb(0xffe135);
/// Over a ring that it covers: enough to show which one is on top, and too little to hide a face.
constexpr Color kVeil = kWhite.WithAlpha(0.35f);

/// A finger may miss the ring by this much of its size and still grab it, unless another ring is that near.
constexpr float kForgiveness = 1.25f;
/// The badge's size, as a share of the ring's.
constexpr float kBadgeShare = 0.5f;
/// Its distance from the ring's middle, as a share of the ring's size.
constexpr float kBadgeReach = 0.55f;
/// The share of its ring's distance from the eye at which it is put.
constexpr float kBadgeLift = 0.85f;

/// Where the badge sits on the rim, in degrees anticlockwise from the right of the screen, when his right
/// is on the right of the screen; otherwise it is mirrored.
constexpr std::array kBadgeAngles{225.f, -45.f, 135.f, 45.f, 90.f};

/// How far the middle of the limb's end stays above the floor, at scale 1.
float FloorClearance(Limb limb) {
  switch (limb) {
    case Limb::LeftLeg:
    case Limb::RightLeg: return skeleton::kAnkleHeight;
    case Limb::LeftArm:
    case Limb::RightArm: return skeleton::kHandRadius;
    case Limb::Head: return skeleton::kHeadRadius;
  }
  return 0;
}

Ref<Image> AddDisc(ui::Parent parent, std::string name, const ui::Box& box, Color color, bool isHollow,
                   float borderWidth = 0) {
  return ui::AddImage(
      parent, std::move(name), box,
      {.color = color, .cornerRadius = Image::kRound, .borderWidth = borderWidth, .isHollow = isHollow});
}

/// Bright inside a dark rim, so that it shows against any set, and hollow, so that it hides no face.
Ref<Image> AddRing(Canvas& canvas) {
  const auto marker = AddDisc(canvas.object(), "Marker", {}, kRim, true, 0.17f);
  AddDisc(marker, "Ring", {.size = Vec2(0.93f)}, kGold, true, 0.1f);
  return AddDisc(marker, "Veil", {.size = Vec2(0.8f)}, kClear, false);
}

/// A shoe, a mitten or a helmet, its toe or thumb to the right when `side` is 1 and to the left when it is
/// -1.
Ref<SceneObject> AddSymbol(Image& face, Limb limb, float side) {
  const Ref<UiRect> symbol = ui::AddRect(face.object(), side > 0 ? "Rightwards" : "Leftwards");
  const auto add = [&](std::string name, Vec2 at, Vec2 size, float corner, Color color = kRim) {
    ui::AddImage(symbol, std::move(name), {.at = at * Vec2(side, 1), .size = size},
                 {.color = color, .cornerRadius = corner});
  };
  switch (limb) {
    case Limb::LeftLeg:
    case Limb::RightLeg:
      add("Shaft", {-0.1f, 0.1f}, {0.28f, 0.42f}, 0.06f);
      add("Sole", {0.03f, -0.15f}, {0.6f, 0.22f}, 0.11f);
      break;
    case Limb::LeftArm:
    case Limb::RightArm:
      add("Palm", {-0.04f, -0.02f}, Vec2(0.48f), Image::kRound);
      add("Thumb", {0.22f, 0.12f}, {0.16f, 0.28f}, Image::kRound);
      break;
    case Limb::Head:
      add("Helmet", {0, 0.03f}, Vec2(0.56f), Image::kRound);
      add("Visor", {0, 0}, {0.38f, 0.13f}, Image::kRound, kGold);
      break;
  }
  return symbol->object();
}

/// The badge is a canvas of its own, which is placed on screen rather than on the ring's face, so that it
/// reads the same whichever way a level turns the ring. Its symbol is drawn both ways round.
Ref<Canvas> AddBadge(SceneObject& marker, Limb limb, Ref<SceneObject> target,
                     std::array<Ref<SceneObject>, 2>& symbols) {
  SceneObject& badge = *marker.CreateChild("Badge");
  badge.layer = kHandleLayer;
  const auto canvas = ui::AddWorldCanvas(badge, {1, 1}, FlatSpace::WorldOnTop);
  const auto rim = AddDisc(canvas->object(), "Rim", {}, kRim, false);
  const auto face = AddDisc(rim, "Face", {.size = Vec2(0.8f)}, kGold, false);
  symbols = {AddSymbol(*face, limb, 1), AddSymbol(*face, limb, -1)};
  badge.Add<SphereCollider>(0.5f)->SetTrigger(true);
  badge.Add<Taluvex::ObjectHolder>()->gameObject = target;
  return canvas;
}

/// Nearer rings and badges cover farther ones, as they would if they were solid.
int DrawOrderAt(Vec3 point) {
  constexpr float kSteps = 1000;  ///< A metre.
  return -ToInt(std::round(glm::distance(Camera::Main()->transform().Position(), point) * kSteps));
}

bool IsOnTheRight(Limb limb) {
  return limb == Limb::RightLeg || limb == Limb::RightArm;
}

}  // namespace

Ref<PoseHandle> PoseHandle::Make(const Taluvex::Rig& rig, Limb limb) {
  SceneObject& hitBox = *rig.Bone(limb).object().CreateChild("HitDetect");
  hitBox.layer = kHandleLayer;
  hitBox.transform().SetLocalScale(0);
  SceneObject& face = *hitBox.CreateChild("Face");

  const Ref<PoseHandle> handle = hitBox.Add<PoseHandle>();
  handle->_limb = limb;
  handle->_bone = rig.Bone(limb);
  handle->_constraint = rig.Constraint(limb);
  handle->_target = handle->_constraint->target;
  handle->_grip = hitBox.Add<SphereCollider>();
  handle->_grip->SetTrigger(true);
  hitBox.Add<Taluvex::ObjectHolder>()->gameObject = handle->_target->object();

  handle->_ring = ui::AddWorldCanvas(face, {1, 1}, FlatSpace::WorldOnTop);
  handle->_veil = AddRing(*handle->_ring);
  handle->_badge =
      AddBadge(Taluvex::MarkerOf(hitBox.transform()), limb, handle->_target->object(), handle->_symbols);
  return handle;
}

float PoseHandle::ShownShare() const {
  return Taluvex::MarkerOf(transform()).IsActive() ? transform().LocalScale().x : 0;
}

void PoseHandle::OnFrame() {
  if (ShownShare() == 0) {
    _facing.reset();
    _lowest.reset();
    return;
  }
  KeepAboveFloor();
  KeepHandsHeld();
}

void PoseHandle::OnLateFrame() {
  if (ShownShare() == 0) return;
  KeepWithinReach();
  KeepFacing();
  KeepSize();
  Layer();
  PlaceBadge();
}

/// A limb that lies lower than that from the start keeps what it has.
void PoseHandle::KeepAboveFloor() {
  Vec3 position = _target->Position();
  if (!_lowest) _lowest = std::min(kFloorHeight + FloorClearance(_limb) * _bone->Scale().x, position.y);
  if (position.y >= *_lowest) return;
  position.y = *_lowest;
  _target->SetPosition(position);
}

/// A chain that carries the shoulders, as the head's does, bends only as far as lets the hands that are
/// posed stay where they are: no limb moves because another was posed.
void PoseHandle::KeepHandsHeld() {
  const std::vector<Ref<Transform>> joints = _constraint->Joints();
  const Vec3 origin = joints.front()->Position();
  const Vec3 span = _bone->Position() - origin;
  const Quat wanted = FromToRotation(span, _target->Position() - origin);

  std::vector<Ref<PoseHandle>> hands = ShownNeighbours();
  std::erase_if(hands, [&](const Ref<PoseHandle>& hand) { return !hand->IsHeldWithin(*joints.front()); });
  const auto holdsThem = [&](Quat turn) {
    return std::ranges::all_of(hands,
                               [&](const Ref<PoseHandle>& hand) { return hand->CanHold(origin, turn); });
  };
  if (hands.empty() || holdsThem(wanted)) return;

  constexpr int kHalvings = 12;
  float allowed = 0;
  float refused = 1;
  for (int halving = 0; halving < kHalvings; ++halving) {
    const float middle = (allowed + refused) / 2;
    (holdsThem(glm::slerp(kNoRotation, wanted, middle)) ? allowed : refused) = middle;
  }
  _target->SetPosition(origin + glm::slerp(kNoRotation, wanted, allowed) * span);
}

bool PoseHandle::IsHeldWithin(const Transform& carrier) const {
  const Transform& root = *_constraint->Joints().front();
  return &root != &carrier && root.IsWithin(carrier) && Clamp01(_constraint->weight) == 1 &&
         CanHold(root.Position(), kNoRotation);
}

bool PoseHandle::CanHold(Vec3 pivot, Quat turn) const {
  const std::vector<Ref<Transform>> joints = _constraint->Joints();
  float reach = glm::distance(joints.back()->Position(), _bone->Position());
  for (std::size_t joint = 1; joint < joints.size(); ++joint)
    reach += glm::distance(joints[joint - 1]->Position(), joints[joint]->Position());
  const Vec3 root = pivot + turn * (joints.front()->Position() - pivot);
  constexpr float kSlack = 1e-3f;
  return glm::distance(root, _target->Position()) <= reach + kSlack;
}

/// Where the limb could not get, it has got as near as it can: the target comes to its tip, so that the ring
/// and what the drag holds stay together, and the next drag begins without a dead stretch.
void PoseHandle::KeepWithinReach() {
  constexpr float kReached = 1e-3f;
  if (Clamp01(_constraint->weight) < 1) return;
  if (glm::distance(_target->Position(), _bone->Position()) > kReached)
    _target->SetPosition(_bone->Position());
}

void PoseHandle::KeepFacing() {
  const Vec3 camera = Camera::Main()->transform().Position();
  if (!_facing) _facing = LookRotation(camera - transform().Position());
  transform().SetRotation(*_facing);
}

void PoseHandle::KeepSize() {
  const Camera& camera = *Camera::Main();
  const Vec3 onScreen = camera.WorldToScreen(transform().Position());
  const float metres =
      glm::distance(camera.ScreenToWorld(onScreen + kUp * RingPixels()), transform().Position());
  const float diameter = metres / _bone->Scale().x;
  transform().Child(0).SetLocalScale(diameter);

  const float radius = RingPixels() / 2;
  const float grip = std::clamp(PixelsToNeighbour() - radius, radius, radius * kForgiveness);
  _grip->radius = diameter / 2 * grip / radius;
}

void PoseHandle::Layer() {
  _ring->sortOrder = DrawOrderAt(transform().Position());
  _veil->color = IsCoveringNeighbour() ? kVeil : kClear;
}

void PoseHandle::PlaceBadge() {
  const Camera& camera = *Camera::Main();
  const bool isHisRightOnTheRight = glm::dot(_target->Parent()->Right(), camera.transform().Right()) >= 0;
  float angle = kBadgeAngles.at(static_cast<int>(_limb));
  if (!isHisRightOnTheRight) angle = 180 - angle;
  const Vec2 direction{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};

  const float shown = ShownShare();
  const Vec3 ring = camera.WorldToScreen(transform().Position());
  const Vec3 middle = ring + Vec3(direction * (RingPixels() * kBadgeReach * shown), 0);
  const Vec3 top = middle + kUp * (RingPixels() * kBadgeShare * shown / 2);
  // Lifted towards the eye, where it looks the same, so that a press on it comes to it before any ring at
  // about its depth: among them, what shows on top is what is grabbed.
  const Vec3 eye = camera.transform().Position();
  const auto lifted = [&](Vec3 pixel) { return eye + (camera.ScreenToWorld(pixel) - eye) * kBadgeLift; };

  Transform& badge = _badge->transform();
  badge.SetPosition(lifted(middle));
  badge.SetRotation(camera.transform().Rotation());
  // Toes and thumbs point outwards, away from his middle on the screen.
  const bool isLeftwards = IsOnTheRight(_limb) != isHisRightOnTheRight;
  _symbols[0]->SetActive(!isLeftwards);
  _symbols[1]->SetActive(isLeftwards);
  const float parentScale = badge.Parent()->Scale().x;
  if (parentScale > 0) badge.SetLocalScale(2 * glm::distance(lifted(top), badge.Position()) / parentScale);
  _badge->sortOrder = DrawOrderAt(badge.Position());
}

float PoseHandle::RingPixels() const {
  const Vec2 screenScale = Device::Current().screenSize / Canvas::kReferenceSize;
  return kDiameter * std::min(screenScale.x, screenScale.y);
}

void PoseHandle::OnEnable() {
  Roster<PoseHandle>::Join(*this);
}

void PoseHandle::OnDisable() {
  Roster<PoseHandle>::Leave(*this);
}

std::vector<Ref<PoseHandle>> PoseHandle::ShownNeighbours() const {
  std::vector<Ref<PoseHandle>> shown;
  Roster<PoseHandle>::ForEach([&](PoseHandle& other) {
    if (&other != this && other.ShownShare() > 0) shown.emplace_back(&other);
  });
  return shown;
}

float PoseHandle::PixelsToNeighbour() const {
  const Camera& camera = *Camera::Main();
  const Vec2 here = camera.WorldToScreen(transform().Position());
  float nearest = std::numeric_limits<float>::max();
  for (const Ref<PoseHandle>& other : ShownNeighbours())
    nearest =
        std::min(nearest, glm::distance(here, Vec2(camera.WorldToScreen(other->transform().Position()))));
  return nearest;
}

bool PoseHandle::IsCoveringNeighbour() const {
  const Camera& camera = *Camera::Main();
  const Vec3 eye = camera.transform().Position();
  const Vec2 here = camera.WorldToScreen(transform().Position());
  const float distance = glm::distance(eye, transform().Position());
  return std::ranges::any_of(ShownNeighbours(), [&](const Ref<PoseHandle>& other) {
    const Vec3 there = other->transform().Position();
    const bool overlaps = glm::distance(here, Vec2(camera.WorldToScreen(there))) < RingPixels();
    return overlaps && glm::distance(eye, there) > distance;
  });
}

}  // namespace kit
