/*
 * Turns a triangle mesh into the bytes of a single Detour tile. Bake runs the stages of a Baker in
 * a fixed order, because each reads what the ones before left in its members: solid cells become
 * open floor, floor becomes outlines and polygons, and these are packed. A stage that reports
 * failure ends the bake with an exception.
 */
#include "platform/navigation/bake.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/math/scalar.h"

namespace navigation {
namespace {

// Lengths are in cells, and areas in square cells.
constexpr int kMaxEdgeLength = 96;
// An outline may stray this far from the cells' true edge, which lets jagged borders become
// straight ones.
constexpr float kMaxOutlineError = 1;
// Separate patches of floor smaller than this are dropped. At the default cell size 16 cells are a
// quarter of a square metre.
constexpr int kMinIslandArea = 16;
// Regions smaller than this are joined to a neighbour where possible, which gives fewer and larger
// polygons.
constexpr int kMergeRegionArea = 400;
constexpr int kHeightSampleSpacing = 6;

// Six is also the most that Detour accepts.
constexpr int kCornersPerPolygon = 6;
// Detour's default query filter passes over polygons that have no flag set, so each one needs at
// least this.
constexpr unsigned short kWalkableFlag = 1;

void Require(bool hasSucceeded) {
  if (!hasSucceeded)
    throw std::runtime_error("A navigation mesh cannot be made: the geometry has no walkable ground");
}

/// Takes geometry through Recast's stages: solid cells, open floor, outlines, polygons.
class Baker {
 public:
  // Height rounds up and step rounds down, so that the coarse cells never promise an agent more
  // than it can do. The defaults give 2 / 0.05 = 40 cells of height and 0.4 / 0.05 = 8 of step.
  explicit Baker(const NavMeshSettings& settings)
      : _settings(settings),
        _heightCells(ToInt(std::ceil(settings.agentHeight / settings.cellHeight))),
        _stepCells(ToInt(settings.stepHeight / settings.cellHeight)) {}

  void FillCells(const Mesh& geometry) {
    // Recast takes plain floats, so the positions are read as one packed run of x, y, z. There
    // must be at least one.
    const float* vertices = &geometry.positions.front().x;
    const int vertexCount = std::ssize(geometry.positions);
    const std::vector<int> indices(geometry.indices.begin(), geometry.indices.end());

    Vec3 low, high;
    rcCalcBounds(vertices, vertexCount, &low.x, &high.x);
    high.y += _settings.agentHeight;
    int width = 0, depth = 0;
    rcCalcGridSize(&low.x, &high.x, _settings.cellSize, &width, &depth);
    Require(rcCreateHeightfield(&_context, *_solid, width, depth, &low.x, &high.x, _settings.cellSize,
                                _settings.cellHeight));

    // Areas start at zero, which is Recast's unwalkable area, and only triangles that are not too
    // steep get marked. The steep ones are still rasterized below, as obstacles.
    std::vector<unsigned char> areas(geometry.TriangleCount());
    rcMarkWalkableTriangles(&_context, _settings.maxSlope, vertices, vertexCount, indices.data(),
                            geometry.TriangleCount(), areas.data());
    Require(rcRasterizeTriangles(&_context, vertices, vertexCount, indices.data(), areas.data(),
                                 geometry.TriangleCount(), *_solid, _stepCells));
  }

  void FindFloor() {
    // This has to come before the ledge filter: it makes low obstacles walkable when they are
    // within a step of the floor, and would otherwise undo that filter's work.
    rcFilterLowHangingWalkableObstacles(&_context, _stepCells, *_solid);
    rcFilterLedgeSpans(&_context, _heightCells, _stepCells, *_solid);
    rcFilterWalkableLowHeightSpans(&_context, _heightCells, *_solid);
    Require(rcBuildCompactHeightfield(&_context, _heightCells, _stepCells, *_solid, *_floor));
    // Shrinking the floor by the agent's radius lets paths treat the agent as a point. By default
    // that is 0.5 / 0.125 = 4 cells, rounded up when uneven.
    Require(rcErodeWalkableArea(&_context, ToInt(std::ceil(_settings.agentRadius / _settings.cellSize)),
                                *_floor));
    // The regions are grown from this distance field, so it must be built first.
    Require(rcBuildDistanceField(&_context, *_floor));
    Require(rcBuildRegions(&_context, *_floor, 0, kMinIslandArea, kMergeRegionArea));
  }

  void TracePolygons() {
    Require(rcBuildContours(&_context, *_floor, kMaxOutlineError, kMaxEdgeLength, *_outlines));
    Require(rcBuildPolyMesh(&_context, *_outlines, kCornersPerPolygon, *_polygons));
    // The polygons alone are flat; this samples the floor beneath them, by default every 0.75 m,
    // so that heights follow the ground.
    Require(rcBuildPolyMeshDetail(&_context, *_polygons, *_floor, kHeightSampleSpacing * _settings.cellSize,
                                  _settings.cellHeight, *_heights));
    std::fill_n(_polygons->flags, _polygons->npolys, kWalkableFlag);
  }

  std::vector<unsigned char> PackTile() const {
    // Fields that are not named stay zero, which means a tile at grid position 0, 0 without
    // off-mesh links.
    dtNavMeshCreateParams tile{
        .verts = _polygons->verts,
        .vertCount = _polygons->nverts,
        .polys = _polygons->polys,
        .polyFlags = _polygons->flags,
        .polyAreas = _polygons->areas,
        .polyCount = _polygons->npolys,
        .nvp = _polygons->nvp,
        .detailMeshes = _heights->meshes,
        .detailVerts = _heights->verts,
        .detailVertsCount = _heights->nverts,
        .detailTris = _heights->tris,
        .detailTriCount = _heights->ntris,
        .walkableHeight = _settings.agentHeight,
        .walkableRadius = _settings.agentRadius,
        .walkableClimb = _settings.stepHeight,
        .cs = _settings.cellSize,
        .ch = _settings.cellHeight,
    };
    rcVcopy(tile.bmin, _polygons->bmin);
    rcVcopy(tile.bmax, _polygons->bmax);

    unsigned char* bytes = nullptr;
    int size = 0;
    // Detour refuses a tile without vertices or polygons, so geometry with no floor left gets no
    // further than this.
    Require(dtCreateNavMeshData(&tile, &bytes, &size));
    // The bytes come from Detour's allocator and must go back to it, even if copying them into the
    // vector throws.
    const Owned<void> owner(bytes, dtFree);
    return {bytes, bytes + size};
  }

 private:
  template <class T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  NavMeshSettings _settings;
  int _heightCells;
  int _stepCells;
  // False turns off Recast's logging and timers.
  rcContext _context{false};
  Owned<rcHeightfield> _solid{rcAllocHeightfield(), rcFreeHeightField};
  Owned<rcCompactHeightfield> _floor{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcContourSet> _outlines{rcAllocContourSet(), rcFreeContourSet};
  Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::vector<unsigned char> Bake(const Mesh& geometry, const NavMeshSettings& settings) {
  // FillCells takes the address of the first vertex, so empty geometry has to stop here.
  Require(geometry.TriangleCount() > 0);
  Baker baker(settings);
  baker.FillCells(geometry);
  baker.FindFloor();
  baker.TracePolygons();
  return baker.PackTile();
}

}  // namespace navigation
