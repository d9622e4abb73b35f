#pragma once

#include <array>

#include "platform/animation/human_bone.h"
#include "platform/math/vector.h"

namespace kit {

/// One value for each bone.
template <class T>
struct PerBone {
  T& operator[](HumanBone bone) { return values[static_cast<int>(bone)]; }
  const T& operator[](HumanBone bone) const { return values[static_cast<int>(bone)]; }

  std::array<T, kHumanBoneCount> values{};
};

enum class Build { Slim, Heavy, Child, Baby };

/// What sets the builds apart. All have the same length of bone before `scale`, so all can play every clip.
struct Proportions {
  float scale = 1;
  float girth = 1;     ///< The trunk's width.
  float depth = 0.8f;  ///< The trunk's depth as a share of its width.
  float limbs = 1;     ///< The thickness of arms and legs.
  float head = 1;
};

Proportions ProportionsOf(Build build);

/// The measures of the slim build. At rest he stands with his limbs straight down, and no bone is turned.
namespace skeleton {

inline constexpr float kAnkleHeight = 0.11f;
inline constexpr float kShin = 0.33f;
inline constexpr float kThigh = 0.33f;
inline constexpr float kHipsHeight = kAnkleHeight + kShin + kThigh + 0.04f;
inline constexpr float kTorso = 0.48f;  ///< From `Spine` to `Neck`.
inline constexpr float kUpperArm = 0.25f;
inline constexpr float kForearm = 0.29f;  ///< To the middle of the hand.

inline constexpr float kHeadRadius = 0.225f;
inline constexpr float kTrunkRadius = 0.205f;
inline constexpr float kLegRadius = 0.088f;
inline constexpr float kArmRadius = 0.066f;
inline constexpr float kHandRadius = 0.078f;

/// The box of a shoe, local to the foot.
inline const Vec3 kShoeCentre{0, -0.04f, 0.055f};
inline const Vec3 kShoeSize{0.17f, 0.14f, 0.31f};

struct Bone {
  HumanBone bone;
  HumanBone parent;  ///< The hips name themselves.
  Vec3 offset;       ///< From the parent.
};

/// Each bone after its parent.
std::array<Bone, kHumanBoneCount> Bones(const Proportions& proportions = {});

/// How far below `Hips` the lowest point of the slim build is when its bones have these local rotations.
float DepthBelowHips(const PerBone<Quat>& rotations);

}  // namespace skeleton
}  // namespace kit
