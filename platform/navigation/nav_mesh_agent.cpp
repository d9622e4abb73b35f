#include "platform/navigation/nav_mesh_agent.h"

#include <algorithm>

#include "platform/engine/timing.h"

namespace {

/// The point `distance` along the way through `corners`, or its end.
Vec3 PointAlong(const std::vector<Vec3>& corners, float distance) {
  Vec3 point = corners.at(0);
  for (const Vec3 corner : corners) {
    const float stretch = glm::distance(point, corner);
    if (stretch > distance) return MoveTowards(point, corner, distance);
    distance -= stretch;
    point = corner;
  }
  return point;
}

}  // namespace

void NavMeshAgent::OnFrame() {
  // The way is found afresh in each frame, since scripts may move both the object and the destination.
  const std::vector<Vec3> corners = navMesh->FindPath(transform().Position(), Destination());
  const Vec3 reached = PointAlong(corners, std::max(0.f, speed * timing::Delta()));
  // A straight way over uneven ground runs above or below it.
  transform().SetPosition(navMesh->Nearest(reached));
  TurnTowards(reached - corners.front());
}

void NavMeshAgent::TurnTowards(Vec3 direction) {
  const Vec3 heading = Normalized({direction.x, 0, direction.z});
  const float angle = AngleBetween(transform().Forward(), heading);
  if (angle == 0) return;
  const float share = std::min(1.f, angularSpeed * timing::Delta() / angle);
  transform().SetRotation(glm::slerp(transform().Rotation(), LookRotation(heading), share));
}
