/*
 * Sums weighted track values in slots, one for each property of a transform that is moved, and
 * writes the mix. Bind maps tracks to slots and must come before Add, which may run for several
 * clips until Write ends the pose and clears the sums. Rotations are summed as four-part vectors,
 * so one kind of slot serves every property.
 */
#include "platform/animation/pose_mixer.h"

#include "platform/scene/scene_object.h"

namespace {

using enum Track::Property;

Vec4 AsVector(Quat rotation) {
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vec4 Read(const Transform& transform, Track::Property property) {
  if (property == Rotation) return AsVector(transform.LocalRotation());
  return {property == Position ? transform.LocalPosition() : transform.LocalScale(), 0};
}

void Set(Transform& transform, Track::Property property, Vec4 value) {
  switch (property) {
    case Position: return transform.SetLocalPosition(value);
    case Rotation:
      // A weighted sum of unit quaternions is shorter than 1 unless they agree.
      return transform.SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
    case Scale: return transform.SetLocalScale(value);
  }
}

}  // namespace

PoseMixer::Binding PoseMixer::Bind(const AnimationClip& clip, SceneObject& root) {
  Binding binding;
  for (const Track& track : clip.Tracks()) {
    const Ref<SceneObject> target = track.target.empty() ? Ref(&root) : root.Find(track.target);
    // A track without a target gets a slot too, so that the binding and the tracks keep the same
    // indices.
    binding.push_back(Bind(target ? &target->transform() : nullptr, track.property));
  }
  return binding;
}

std::size_t PoseMixer::Bind(Ref<Transform> transform, Track::Property property) {
  for (std::size_t index = 0; index < _slots.size(); ++index) {
    // Clips that move the same property must share its slot, for that is where they mix.
    if (_slots[index].transform == transform && _slots[index].property == property) return index;
  }
  _slots.push_back({transform, property, transform ? Read(*transform, property) : Vec4(0)});
  return _slots.size() - 1;
}

void PoseMixer::Add(const AnimationClip& clip, const Binding& binding, float time, float weight) {
  if (weight <= 0) return;
  for (std::size_t index = 0; index < binding.size(); ++index) {
    const Track& track = clip.Tracks()[index];
    const Vec3 value = track.At(time, clip.Loops());
    _slots[binding[index]].Add(track.property == Rotation ? AsVector(Euler(value)) : Vec4(value, 0), weight);
  }
}

void PoseMixer::Write() {
  for (Slot& slot : _slots) {
    // If the clips that move this property have a weight of 0.3 in all, its rest value fills the
    // other 0.7.
    slot.Add(slot.rest, 1 - slot.weight);
    if (Transform* transform = slot.transform.Get()) Set(*transform, slot.property, slot.sum);
    slot.sum = Vec4(0);
    slot.weight = 0;
  }
}

void PoseMixer::Slot::Add(Vec4 value, float share) {
  // A quaternion and its negative are one rotation; the nearer of the two gives the short way round.
  if (property == Rotation && glm::dot(sum, value) < 0) value = -value;
  sum += value * share;
  weight += share;
}
