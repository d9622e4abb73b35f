/*
 * Lays out the skeleton for each build and measures how far a pose reaches below the hips. `Bones`
 * lists parents before children, and `DepthBelowHips` relies on that to work out every bone in a
 * single pass. Builds differ in widths and head size here, while the limbs keep their lengths.
 */
#include "content/kit/figure/skeleton.h"

#include <algorithm>

namespace kit {

// Fields that a build does not name keep their defaults, so a child's `depth` stays 0.8. Slim is
// all defaults and leaves through the last return.
Proportions ProportionsOf(Build build) {
  switch (build) {
    case Build::Slim: break;
    case Build::Heavy: return {.girth = 1.75f, .depth = 0.92f, .limbs = 1.4f, .head = 1.04f};
    case Build::Child: return {.scale = 0.68f, .girth = 1.05f, .limbs = 1.05f, .head = 1.25f};
    case Build::Baby: return {.scale = 0.42f, .girth = 1.4f, .depth = 0.9f, .limbs = 1.45f, .head = 1.7f};
  }
  return {};
}

namespace skeleton {

using enum HumanBone;

std::array<Bone, kHumanBoneCount> Bones(const Proportions& proportions) {
  const float hip = 0.045f + 0.06f * proportions.girth;
  const float shoulder = 0.05f + 0.17f * proportions.girth;
  // Comes to -0.04. From hips at 0.81, the two leg bones of 0.33 then put the ankle at 0.11, which
  // is `kAnkleHeight`.
  const float hipDrop = kAnkleHeight + kShin + kThigh - kHipsHeight;
  const float shoulderHeight = kTorso - 0.12f;
  return {{
      {Hips, Hips, kUp * kHipsHeight},
      {Spine, Hips, kUp * 0.04f},
      {Neck, Spine, kUp * kTorso},
      {Head, Neck, kUp * (kHeadRadius * proportions.head - 0.015f)},
      {LeftUpperLeg, Hips, {-hip, hipDrop, 0}},
      {LeftLowerLeg, LeftUpperLeg, kDown * kThigh},
      {LeftFoot, LeftLowerLeg, kDown * kShin},
      {RightUpperLeg, Hips, {hip, hipDrop, 0}},
      {RightLowerLeg, RightUpperLeg, kDown * kThigh},
      {RightFoot, RightLowerLeg, kDown * kShin},
      {LeftUpperArm, Spine, {-shoulder, shoulderHeight, 0}},
      {LeftLowerArm, LeftUpperArm, kDown * kUpperArm},
      {LeftHand, LeftLowerArm, kDown * kForearm},
      {RightUpperArm, Spine, {shoulder, shoulderHeight, 0}},
      {RightLowerArm, RightUpperArm, kDown * kUpperArm},
      {RightHand, RightLowerArm, kDown * kForearm},
  }};
}

namespace {

/// How far the body reaches below a bone that has this rotation in the world.
float ReachBelow(HumanBone bone, Quat rotation) {
  switch (bone) {
    case Hips:
    case Spine: return kTrunkRadius * 0.8f;
    case Head: return kHeadRadius * 1.1f;
    case LeftFoot:
    case RightFoot: {
      // Turns the world's down into the foot's own space; the centre plus the half size along it
      // gives the lowest corner of the box. A flat shoe reaches 0.04 + 0.07 = 0.11, one with its
      // toes straight down 0.055 + 0.155 = 0.21.
      const Vec3 down = glm::inverse(rotation) * kDown;
      return glm::dot(down, kShoeCentre) + glm::dot(glm::abs(down), kShoeSize / 2.f);
    }
    default: return kHandRadius;
  }
}

}  // namespace

float DepthBelowHips(const PerBone<Quat>& rotations) {
  PerBone<Quat> inWorld;
  PerBone<float> heights;
  float depth = 0;
  for (const auto& [bone, parent, offset] : Bones()) {
    inWorld[bone] = bone == Hips ? rotations[bone] : inWorld[parent] * rotations[bone];
    // The hips stay at height 0, as everything is measured from them. A parent's turn moves the
    // joint of its child, so the offset is rotated by the parent and not by the bone itself.
    if (bone != Hips) heights[bone] = heights[parent] + (inWorld[parent] * offset).y;
    // At rest a foot is at -0.70 and reaches 0.11 further, which gives 0.81, the height of the
    // hips.
    depth = std::max(depth, ReachBelow(bone, inWorld[bone]) - heights[bone]);
  }
  return depth;
}

}  // namespace skeleton
}  // namespace kit
