#pragma once

#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/scene/transform.h"

/// Mixes clips into one pose and writes it to the transforms. It is the business of `Animator`.
///
/// A clip that does not move a property counts as holding it where it was when it was bound.
class PoseMixer {
 public:
  /// For each track of a clip, the property that it moves.
  using Binding = std::vector<std::size_t>;

  /// Tracks whose target is not below `root` move nothing.
  Binding Bind(const AnimationClip& clip, SceneObject& root);
  /// From now on the property is written with every pose.
  std::size_t Bind(Ref<Transform> transform, Track::Property property);

  /// Adds `clip` at `time` to the pose. The weights of one pose add up to 1.
  void Add(const AnimationClip& clip, const Binding& binding, float time, float weight);
  /// Writes the pose and begins the next.
  void Write();

 private:
  struct Slot {
    void Add(Vec4 value, float share);

    Ref<Transform> transform;
    Track::Property property;
    Vec4 rest;
    Vec4 sum{0};
    float weight = 0;
  };

  std::vector<Slot> _slots;
};
