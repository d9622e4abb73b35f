#pragma once

#include <array>
#include <string_view>

/// The bones of a humanoid, each after its parent. `Neck` is the joint that the head turns on, and `Head`
/// the middle of the head.
enum class HumanBone {
  Hips,
  Spine,
  Neck,
  Head,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
};

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::RightHand) + 1;

/// The name that the bone's object must have.
constexpr std::string_view NameOf(HumanBone bone) {
  constexpr std::array<std::string_view, kHumanBoneCount> kNames{
      "Hips",     "Spine",         "Neck",          "Head",      "LeftUpperLeg", "LeftLowerLeg",
      "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot", "LeftUpperArm", "LeftLowerArm",
      "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand"};
  return kNames[static_cast<int>(bone)];
}
