/*
 * Lists enabled 2D colliders in a roster, and lets each trigger compare what it overlaps in this
 * step with what it held in the last, raising exits before enters. The shapes are 3D volumes
 * centred on z = 0, so the overlap test is that of Volume.
 */
#include "platform/physics/collider_2d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/physics/physics.h"
#include "platform/scene/roster.h"

Volume Collider2D::WorldVolume() const {
  const Vec3 right = transform().Right();
  Volume volume = ShapeAt(transform().Scale());
  // Only the turn about z is kept: a right direction of (0, 1, 0) gives 90 degrees, whatever tilt
  // the object has besides.
  volume.pose = {.position = {Vec2(transform().ToWorld({offset, 0})), 0},
                 .rotation = AngleAxis(glm::degrees(std::atan2(right.y, right.x)), kForward)};
  return volume;
}

void Collider2D::OnEnable() {
  Roster<Collider2D>::Join(*this);
}

void Collider2D::OnDisable() {
  Roster<Collider2D>::Leave(*this);
  // A trigger that is enabled again therefore raises an enter for each collider that it still
  // overlaps.
  _inside.clear();
}

void Collider2D::OnPhysicsStep() {
  if (!isTrigger) return;
  const std::vector<Ref<Collider2D>> now = FindOverlapping();
  // The new list is stored before any event is raised, so if a listener disables this trigger, the
  // list stays cleared.
  const std::vector<Ref<Collider2D>> before = std::exchange(_inside, now);

  const auto tell = [this](const Event<Collider2D&>& event, const auto& colliders, const auto& except) {
    for (const Ref<Collider2D>& other : colliders) {
      // Asked anew before each event, since an earlier listener may have switched off or destroyed
      // either side.
      if (IsLive() && other && other->IsLive() && std::ranges::count(except, other) == 0) event.Raise(*other);
    }
  };
  tell(triggerExited, before, now);
  tell(triggerEntered, now, before);
}

std::vector<Ref<Collider2D>> Collider2D::FindOverlapping() const {
  std::vector<Ref<Collider2D>> found;
  const Volume own = WorldVolume();
  if (own.IsEmpty()) return found;
  Roster<Collider2D>::ForEach([&](Collider2D& other) {
    if (&other.object() == &object() || !physics::LayersTouch(object().layer, other.object().layer)) return;
    const Volume theirs = other.WorldVolume();
    if (!theirs.IsEmpty() && own.Overlaps(theirs)) found.push_back(other);
  });
  return found;
}

Volume BoxCollider2D::ShapeAt(Vec2 scale) const {
  // The box needs some depth to be a solid: a size of 2 by 1 gives half extents of (1, 0.5, 0.5).
  const Vec2 half = glm::abs(size * scale) / 2.f;
  return {.halfCore = {half, std::min(half.x, half.y)}};
}

Volume CircleCollider2D::ShapeAt(Vec2 scale) const {
  return {.radius = radius * std::max(scale.x, scale.y)};
}
