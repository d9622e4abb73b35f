/*
 * Solves the limb in two steps: the hinge bends until the tip is as far from the root as the goal,
 * within its limits, and then the root swings the tip towards the goal.
 */
#include "platform/animation/two_bone_ik.h"

#include <algorithm>

void TwoBoneIk::Solve(Vec3 goal) {
  const Vec3 origin = root->Position();
  mid->SetLocalRotation(AngleAxis(BendToSpan(glm::distance(origin, goal)), hingeAxis));

  const Vec3 present = tip->Position() - origin;
  const Vec3 wanted = Normalized(goal - origin, present);
  const Vec3 easy = root->Rotation() * (glm::inverse(root->LocalRotation()) * easyDirection);
  root->SetRotation(FromToRotation(easy, wanted) * FromToRotation(present, easy) * root->Rotation());
}

float TwoBoneIk::BendToSpan(float distance) const {
  const float upper = glm::distance(root->Position(), mid->Position());
  const float lower = glm::distance(mid->Position(), tip->Position());
  if (upper * lower == 0) return 0;
  // By the law of cosines, two bones of length 1 and a distance of 3 give 3.5, which is clamped to
  // 1 and so means 0 degrees, a straight limb.
  const float cosine = (distance * distance - upper * upper - lower * lower) / (2 * upper * lower);
  return std::min(glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f))), maxBend);
}
