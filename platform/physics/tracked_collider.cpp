#include "platform/physics/tracked_collider.h"

#include "platform/physics/physics.h"

namespace {

/// Metres or radians. Turning a transform blurs the last digits of its scale, which is no change of shape.
constexpr float kTolerance = 1e-3f;

bool IsSameShape(const Volume& first, const Volume& second) {
  return glm::distance(first.halfCore, second.halfCore) + std::abs(first.radius - second.radius) < kTolerance;
}

bool IsSamePose(const RigidPose& first, const RigidPose& second) {
  return glm::distance(first.position, second.position) + glm::length(first.TurnTo(second)) < kTolerance;
}

}  // namespace

RigidPose Sweep::Advance(const RigidPose& at, const RigidPose& goal) const {
  return IsJump(at, goal) ? goal : RigidPose::Between(at, goal, 1.f / stepsLeft);
}

bool Sweep::IsJump(const RigidPose& at, const RigidPose& goal) const {
  constexpr float kFastestTravel = 100;  // Metres a second.
  return glm::distance(at.position, goal.position) > kFastestTravel * seconds * stepsLeft;
}

bool TrackedCollider::Follow(const Sweep& sweep, bool isOnSimulatedBody) {
  const Volume goal = collider->WorldVolume();
  const bool wasPresent = isPresent;
  const bool wasSolid = IsSolid();
  const bool wasSimulated = isSimulated;
  const bool isAsBefore = See(goal);
  isTrigger = collider->IsTrigger();
  isSimulated = isOnSimulatedBody;
  if (isAsBefore && wasPresent && wasSimulated && isSimulated) {
    // Nothing that its shape or its pose on the body comes from has changed, so they stand as they are: this
    // is every collider of a body at rest, and of all bodies in the second step of a frame.
    if (sweep.IsJump(volume.pose, goal.pose)) volume.pose = goal.pose;
    return IsSolid() != wasSolid;
  }
  isPresent = !goal.IsEmpty();
  if (!isPresent) return wasSolid;

  bool isReshaped = !wasPresent || !IsSameShape(volume, goal);
  if (isReshaped) {
    volume.halfCore = goal.halfCore;
    volume.radius = goal.radius;
  }
  const bool hasMoved = goal.pose != volume.pose || volume.pose != previousPose;
  if (!wasPresent || sweep.IsJump(volume.pose, goal.pose)) volume.pose = goal.pose;

  if (isSimulated) {
    const RigidPose onBody = RigidPose::Of(body->transform()).ToLocal(goal.pose);
    isReshaped |= !IsSamePose(poseOnBody, onBody);
    if (isReshaped) poseOnBody = onBody;
  } else if (isReshaped || hasMoved) {
    MoveTo(sweep.Advance(volume.pose, goal.pose));
  }
  return IsSolid() != wasSolid || (IsSolid() && isReshaped);
}

void TrackedCollider::MoveTo(const RigidPose& pose) {
  previousPose = volume.pose;
  sweptBounds = VolumeBounds();
  if (pose == previousPose) return;
  volume.pose = pose;
  sweptBounds = sweptBounds.Joined(VolumeBounds());
}

bool TrackedCollider::See(const Volume& goal) {
  const std::uint64_t version = collider->transform().WorldVersion();
  const Transform* bodyPlace = body ? &body->transform() : nullptr;
  const bool isSame = version == seenVersion && bodyPlace == seenBodyPlace && IsIdentical(goal, seenGoal);
  seenGoal = goal;
  seenVersion = version;
  seenBodyPlace = bodyPlace;
  return isSame;
}

// Each step begins where the last one ended.
const Bounds& TrackedCollider::VolumeBounds() {
  if (!IsIdentical(volume, boundedVolume)) {
    boundedVolume = volume;
    volumeBounds = volume.WorldBounds();
  }
  return volumeBounds;
}

bool TrackedCollider::CanTouch(const TrackedCollider& other) const {
  return physics::LayersTouch(collider->object().layer, other.collider->object().layer);
}
