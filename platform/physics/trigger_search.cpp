#include "platform/physics/trigger_search.h"

#include <algorithm>

#include "platform/math/scalar.h"

namespace {

constexpr float kSampleSpacing = 0.03f;  ///< Metres; well under the width of a wrist.
constexpr int kMostSamples = 64;

Vec3 Shift(const TrackedCollider& tracked) {
  return tracked.volume.pose.position - tracked.previousPose.position;
}

/// The farthest that the step's turn carries a point of the core.
float Swing(const TrackedCollider& tracked) {
  return glm::length(tracked.previousPose.TurnTo(tracked.volume.pose)) * glm::length(tracked.volume.halfCore);
}

Volume VolumeAt(const TrackedCollider& tracked, float share) {
  Volume volume = tracked.volume;
  volume.pose = RigidPose::Between(tracked.previousPose, volume.pose, share);
  return volume;
}

bool MetOnTheWay(const TrackedCollider& first, const TrackedCollider& second) {
  const float travel = glm::distance(Shift(first), Shift(second)) + Swing(first) + Swing(second);
  const int samples = std::min(ToInt(std::ceil(travel / kSampleSpacing)), kMostSamples);
  for (int sample = 1; sample < samples; ++sample) {
    const float share = static_cast<float>(sample) / samples;
    if (VolumeAt(first, share).Overlaps(VolumeAt(second, share))) return true;
  }
  return false;
}

bool MayNotice(const TrackedCollider& trigger, const TrackedCollider& other) {
  return other.isPresent && trigger.sweptBounds.Overlaps(other.sweptBounds) && trigger.CanTouch(other);
}

/// Notes the triggers that any of `parts`, which are all of one figure, has been in.
void FindOverlapsOfFigure(std::span<const TrackedCollider> parts, std::span<const TrackedCollider> colliders,
                          ContactBook& contacts) {
  Bounds around = parts.front().sweptBounds;
  for (const TrackedCollider& part : parts) around = around.Joined(part.sweptBounds);

  for (const TrackedCollider& trigger : colliders) {
    if (!trigger.isTrigger || !trigger.isPresent || trigger.figure == parts.front().figure) continue;
    if (!trigger.sweptBounds.Overlaps(around)) continue;
    for (const TrackedCollider& other : parts) {
      if (!MayNotice(trigger, other)) continue;
      if (trigger.volume.Overlaps(other.volume) ||
          (!contacts.OverlappedInLastStep(trigger, other) && MetOnTheWay(trigger, other))) {
        contacts.NoteOverlap(trigger, other);
      }
    }
  }
}

}  // namespace

void FindTriggerOverlaps(std::span<const TrackedCollider> colliders, ContactBook& contacts) {
  // A figure's colliders are switched on together, so they stand in a row and can be ruled out together.
  for (auto first = colliders.begin(); first != colliders.end();) {
    const auto last =
        std::find_if(first, colliders.end(), [&](const auto& next) { return next.figure != first->figure; });
    if (first->figure) FindOverlapsOfFigure({first, last}, colliders, contacts);
    first = last;
  }
}
