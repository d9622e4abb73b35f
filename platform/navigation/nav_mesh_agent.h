#pragma once

#include <optional>

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

/// Walks its object to a destination by the shortest way over a navigation mesh, facing where it goes.
/// While it is enabled, it keeps the object on the mesh.
class NavMeshAgent final : public Component {
 public:
  Ref<NavMesh> navMesh;
  float speed = 3.5f;        ///< Metres a second.
  float angularSpeed = 720;  ///< Degrees a second.

  /// Where it stands, until a destination is set.
  Vec3 Destination() const { return _destination.value_or(transform().Position()); }
  /// The destination becomes the place on the mesh that is nearest to `point`.
  void SetDestination(Vec3 point) { _destination = navMesh->Nearest(point); }

  /// After the scripts that steer it.
  int Order() const override { return 1000; }

 private:
  void OnFrame() override;
  void OnDisable() override { _destination.reset(); }

  void TurnTowards(Vec3 direction);

  std::optional<Vec3> _destination;
};
