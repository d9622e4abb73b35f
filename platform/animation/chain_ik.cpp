#include "platform/animation/chain_ik.h"

#include <algorithm>

namespace {

/// How strongly a chain that has to bow prefers to do so forwards.
constexpr float kForwardBias = 0.5f;
/// Within this share of its length from the undecided middle a bow eases off, so that it never snaps across.
constexpr float kEasingZone = 0.2f;
/// The share of its length that the tip stays above the root.
constexpr float kLowestHeight = 0.03f;

/// The direction for a chain that now spans `span`, given the way from its root to the target.
Vec3 LeanDirection(Vec3 span, Vec3 toGoal, Vec3 forward) {
  const float length = glm::length(span);
  const Vec3 along = Normalized(span);
  const auto across = [&](Vec3 vector) { return vector - along * glm::dot(vector, along); };

  const float height = std::max(glm::dot(toGoal, along), kLowestHeight * length);
  const Vec3 aside = across(toGoal);
  const Vec3 aim = along * height + aside;
  const float slack = length - glm::length(aim);
  if (slack <= 0) return aim;

  const Vec3 side = aside + Normalized(across(forward)) * (slack * kForwardBias);
  const float missing = std::sqrt(std::max(length * length - height * height, 0.f)) - glm::length(aside);
  return aim + ClampLength(side / (kEasingZone * length), 1) * missing;
}

}  // namespace

std::vector<Ref<Transform>> ChainIk::Joints() const {
  std::vector<Ref<Transform>> joints;
  for (Ref<Transform> bone = tip; bone != root; bone = bone->Parent()) joints.push_back(bone->Parent());
  std::ranges::reverse(joints);
  return joints;
}

void ChainIk::Solve(Vec3 goal) {
  const Vec3 origin = root->Position();
  const Vec3 span = tip->Position() - origin;
  const Vec3 direction = LeanDirection(span, goal - origin, root->Forward());

  const Quat bend = glm::slerp(kNoRotation, FromToRotation(span, direction), curl);
  for (const Ref<Transform>& joint : Joints()) {
    if (joint != root) joint->SetRotation(bend * joint->Rotation());
  }
  root->SetRotation(FromToRotation(tip->Position() - origin, direction) * root->Rotation());
}
