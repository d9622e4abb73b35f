/*
 * Tells the player and the report what can be seen in the running game: whether the prompt, the
 * handles or a panel are fully up, where to press for a handle or a button, and what the level's
 * outcome was. Everything is read afresh from the current scene on each call and nothing is
 * changed. Places are in screen pixels, and a place that cannot be pressed comes back empty.
 */
#include "tests/playtest/sights.h"

#include <algorithm>
#include <array>
#include <bit>

#include "content/kit/set/pose_handle.h"
#include "game/hud/ui_manager.h"
#include "platform/engine/device.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_rect.h"
#include "platform/vendor/local_analytics_sdk.h"

namespace playtest {
namespace {

using Taluvex::UIManager;

bool IsAtFullSize(Ref<SceneObject> object) {
  // The scale is the overall one, so a shrunken parent counts too. An object still growing at 0.99
  // is not yet at full size.
  return object && object->IsActive() && std::abs(object->transform().Scale().x - 1) < 1e-4f;
}

bool AreHandlesUp() {
  bool isAnyUp = false;
  for (const Ref<kit::PoseHandle>& handle : scenes::FindAll<kit::PoseHandle>()) {
    const float share = handle->ShownShare();
    // One handle still on its way in or out holds back the answer. Shares of 1, 0 and 1 count as
    // up; 1 and 0.5 do not, nor do zeros alone.
    if (share > 0 && share < 1) return false;
    isAnyUp |= share == 1;
  }
  return isAnyUp;
}

bool IsPanelUp(const UIManager& hud) {
  // An active panel is not enough: its button grows in, and has to be at full size as well.
  return (hud.levelCompleteRect->object().IsActive() && IsAtFullSize(scenes::FindObject("Next"))) ||
         (hud.levelFailRect->object().IsActive() && IsAtFullSize(scenes::FindObject("Restart")));
}

std::optional<Vec2> IfOnScreen(Vec2 pixel) {
  const Vec2 size = Device::Current().screenSize;
  // The edges count as inside.
  const bool isInside = pixel.x >= 0 && pixel.y >= 0 && pixel.x <= size.x && pixel.y <= size.y;
  return isInside ? std::optional(pixel) : std::nullopt;
}

/// 64-bit FNV-1a.
class Hasher {
 public:
  template <class T>
  void Add(const T& value) {
    // Works on the raw bytes, so even the smallest difference in a float changes the hash, and so
    // does 0 against -0.
    for (const unsigned char byte : std::bit_cast<std::array<unsigned char, sizeof(T)>>(value)) {
      // The product is meant to wrap around at 64 bits, which unsigned numbers do by definition.
      _hash = (_hash ^ byte) * 0x100000001b3;
    }
  }

  std::string Text() const { return fmt::format("{:016x}", _hash); }

 private:
  std::uint64_t _hash = 0xcbf29ce484222325;
};

/// A press there takes `handle`: the first of the grips along the pointer's ray is one of its own.
bool IsGrabbedAt(Vec2 pixel, const kit::PoseHandle& handle) {
  const Ray ray = Camera::Main()->ScreenRay(pixel);
  const std::optional<RaycastHit> hit =
      physics::Raycast(ray.origin, ray.direction, layers::MaskOf(kit::kHandleLayer));
  // The mask leaves grips as the only things the ray can hit, so scenery in front of a handle does
  // not block it, but another handle's grip does.
  if (!hit) return false;
  const SceneObject& grip = hit->collider->object();
  return &grip == &handle.object() || &grip == &handle.Badge().object();
}

}  // namespace

bool IsFullyShown(Sight sight) {
  const Ref<UIManager> hud = UIManager::Instance;
  // Without a HUD in place nothing counts as shown, and a wait simply goes on.
  if (!hud) return false;
  switch (sight) {
    case Sight::Start: return IsAtFullSize(hud->startRectTransform->object());
    case Sight::Handles: return AreHandlesUp();
    case Sight::Continue: return IsAtFullSize(scenes::FindObject("Continue"));
    case Sight::Panel: return IsPanelUp(*hud);
  }
  return false;
}

std::optional<Vec2> HandleOnScreen(Taluvex::Limb limb) {
  for (const Ref<kit::PoseHandle>& handle : scenes::FindAll<kit::PoseHandle>()) {
    // A handle that is partly shown is good enough here.
    if (handle->PosedLimb() != limb || handle->ShownShare() == 0) continue;
    // Where another ring lies over it, a player takes it by its badge.
    for (const Transform* part :
         std::initializer_list<const Transform*>{&handle->transform(), &handle->Badge()}) {
      const Vec3 point = Camera::Main()->WorldToScreen(part->Position());
      // A point behind the camera can also map to a pixel within the screen, so the depth is
      // checked first.
      const std::optional<Vec2> pixel = point.z > 0 ? IfOnScreen(point) : std::nullopt;
      // The ring is tried before the badge, and a pixel is returned only if a press there would
      // take this very handle.
      if (pixel && IsGrabbedAt(*pixel, *handle)) return pixel;
    }
  }
  return std::nullopt;
}

std::vector<HandleSight> ShownHandles() {
  const Camera& camera = *Camera::Main();
  std::vector<HandleSight> shown;
  for (const Ref<kit::PoseHandle>& handle : scenes::FindAll<kit::PoseHandle>()) {
    if (handle->ShownShare() == 0) continue;
    // Unlike `HandleOnScreen`, this asks neither whether the points are within the screen nor
    // whether something covers them.
    shown.push_back({handle->PosedLimb(), camera.WorldToScreen(handle->transform().Position()),
                     camera.WorldToScreen(handle->Tip().Position())});
  }
  return shown;
}

std::optional<Vec2> ButtonOnScreen(std::string_view name) {
  const Ref<SceneObject> button = scenes::FindObject(name);
  // A button shrunk to nothing counts as absent, while one that is still growing can already be
  // clicked.
  if (!button || button->transform().Scale().x == 0) return std::nullopt;
  return IfOnScreen(button->Get<UiRect>()->ScreenCenter());
}

std::vector<std::string> Outcomes() {
  std::vector<std::string> outcomes;
  for (const ProgressionEvent& event : LocalAnalyticsSdk::Current().progressionEvents) {
    const bool isOutcome =
        event.status == ProgressionStatus::Complete || event.status == ProgressionStatus::Fail;
    // Other events, such as the start of a level, are passed over; the rest keep the order in
    // which they were sent.
    if (isOutcome) outcomes.push_back(NameOf(event.status));
  }
  return outcomes;
}

std::string HashOfTransforms() {
  Hasher hasher;
  // The order of the objects counts as well as their values, so two runs agree only if they hold
  // the same objects in the same order with identical local transforms.
  for (const auto& object : EngineState<World>().Objects()) {
    hasher.Add(object->transform().LocalPosition());
    hasher.Add(object->transform().LocalRotation());
    hasher.Add(object->transform().LocalScale());
  }
  return hasher.Text();
}

}  // namespace playtest
