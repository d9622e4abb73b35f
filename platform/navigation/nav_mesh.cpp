/*
 * Bakes geometry into a one-tile Detour mesh and answers queries on it. Points first go through
 * Locate, which snaps them to a polygon; FindPath then searches for a chain of polygons and pulls
 * a straight line of corners through it. The query object reads the mesh, and the mesh reads the
 * tile's bytes, so all three live together.
 */
#include "platform/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <stdexcept>

#include "platform/navigation/bake.h"

namespace {

// A search that runs out of nodes still gives the way to the nearest polygon that it found.
constexpr int kMaxSearchNodes = 2048;
constexpr int kMaxPathLength = 256;

// Partial results pass, since Detour counts them as successes.
void Check(dtStatus status) {
  if (dtStatusFailed(status)) throw std::runtime_error("A query of the navigation mesh failed");
}

}  // namespace

struct NavMesh::Place {
  dtPolyRef polygon = 0;
  Vec3 position{};
};

NavMesh::NavMesh(const Mesh& geometry, const NavMeshSettings& settings)
    : _tile(navigation::Bake(geometry, settings)),
      _mesh(std::make_unique<dtNavMesh>()),
      _query(std::make_unique<dtNavMeshQuery>()) {
  // The flag 0 leaves the bytes in this object's ownership. They must not move or go away while
  // the mesh exists, and being declared first, they are destroyed last.
  Check(_mesh->init(_tile.data(), std::ssize(_tile), 0));
  Check(_query->init(_mesh.get(), kMaxSearchNodes));
}

// Defined here because the Detour types are incomplete in the header, and deleting them needs the
// full types.
NavMesh::~NavMesh() = default;

Vec3 NavMesh::Nearest(Vec3 point) const {
  return Locate(point).position;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
  const Place start = Locate(from);
  Place end = Locate(to);

  const dtQueryFilter anyPolygon;
  std::array<dtPolyRef, kMaxPathLength> polygons;
  int polygonCount = 0;
  Check(_query->findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &anyPolygon,
                         polygons.data(), &polygonCount, kMaxPathLength));
  const dtPolyRef reached = polygons.at(polygonCount - 1);
  // When the goal cannot be reached, the chain stops at another polygon, and the end moves to the
  // point there that is closest to the goal.
  if (reached != end.polygon) Check(_query->closestPointOnPoly(reached, &to.x, &end.position.x, nullptr));

  std::vector<Vec3> corners(kMaxPathLength);
  int cornerCount = 0;
  Check(_query->findStraightPath(&start.position.x, &end.position.x, polygons.data(), polygonCount,
                                 &corners.front().x, nullptr, nullptr, &cornerCount, kMaxPathLength));
  corners.resize(cornerCount);
  return corners;
}

NavMesh::Place NavMesh::Locate(Vec3 point) const {
  if (!IsFinite(point)) throw std::invalid_argument("A point on a navigation mesh must be finite");

  // Detour looks only within a box, which is sized to take in the whole mesh.
  const dtMeshHeader& bounds = *std::as_const(*_mesh).getTile(0)->header;
  const Vec3 low(bounds.bmin[0], bounds.bmin[1], bounds.bmin[2]);
  const Vec3 high(bounds.bmax[0], bounds.bmax[1], bounds.bmax[2]);
  // A far-off point is pulled to the edge of the bounds first. Detour's extent is a half-size, so
  // using the full size covers the mesh from there too: in bounds 0 to 10, a point at 50 becomes
  // 10 and the search spans 0 to 20.
  const Vec3 center = glm::clamp(point, low, high);
  const Vec3 extent = high - low;

  const dtQueryFilter anyPolygon;
  Place place;
  Check(_query->findNearestPoly(&center.x, &extent.x, &anyPolygon, &place.polygon, &place.position.x));
  return place;
}
