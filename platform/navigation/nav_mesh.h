#pragma once

#include <memory>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/vector.h"
#include "platform/navigation/nav_mesh_settings.h"

class dtNavMesh;
class dtNavMeshQuery;
struct Mesh;

/// The ground that agents can walk on, and the ways across it.
class NavMesh final : public Asset {
 public:
  /// `geometry` is all floors and obstacles, in world space. Throws when none of it can be walked on.
  explicit NavMesh(const Mesh& geometry, const NavMeshSettings& settings = {});
  ~NavMesh() override;

  /// The place on the mesh that is nearest to `point`. Here and below, a point that is not finite throws.
  Vec3 Nearest(Vec3 point) const;

  /// The corners of the shortest way between the places nearest to two points, both ends included. Where
  /// there is no way, it ends as near to `to` as can be reached.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

 private:
  struct Place;

  Place Locate(Vec3 point) const;

  std::vector<unsigned char> _tile;  ///< `_mesh` reads it in place.
  std::unique_ptr<dtNavMesh> _mesh;
  std::unique_ptr<dtNavMeshQuery> _query;
};
