/*
 * Measures the meshes that MeshBuilder generates instead of comparing vertex lists. A table of
 * solids runs through Volume, which shows missing or inward-facing triangles, and
 * NormalsFollowTheFaces, which shows normals at odds with the winding. Later tests use Farthest to
 * find where a shape ends once it is turned, moved or scaled.
 */
#include "platform/render/geometry/mesh_builder.h"

#include <algorithm>

#include "platform/math/scalar.h"
#include "tests/support/engine_test.h"

namespace {

/// Right only for a closed mesh whose triangles all face outward.
float Volume(const Mesh& mesh) {
  // Measured from a point off every face, so that a missing one shows.
  const auto corner = [&](std::size_t i) { return mesh.positions.at(mesh.indices[i]) - Vec3(3, 4, 5); };
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    // A triangle and the reference point span a tetrahedron, whose signed volume is a sixth of
    // this product. Over a closed mesh the parts outside the solid cancel out.
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  }
  return volume;
}

bool NormalsFollowTheFaces(const Mesh& mesh) {
  const auto corner = [&](std::size_t i) { return mesh.positions.at(mesh.indices[i]); };
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    // Rounds down to the first corner of the same triangle: i = 5 gives 5 - 2 = 3.
    const std::size_t first = i - i % 3;
    const Vec3 face = glm::cross(corner(first + 1) - corner(first), corner(first + 2) - corner(first));
    const Vec3 normal = mesh.normals.at(mesh.indices[i]);
    // Smooth normals lean away from a flat facet, hence the 60 degrees; a flipped normal stands
    // near 180.
    if (AngleBetween(face, normal) > 60 || std::abs(glm::length(normal) - 1) > 1e-3f) return false;
  }
  return true;
}

// Among equally far points ranges::max returns the first, so tilt `way` to single out one corner
// of an edge. The mesh must have vertices.
Vec3 Farthest(const MeshBuilder& builder, Vec3 way) {
  const auto mesh = builder.Build();
  return std::ranges::max(mesh->positions, {}, [way](Vec3 point) { return glm::dot(point, way); });
}

TEST(MeshBuilder, SolidsAreClosedFaceOutwardAndHaveTheirVolume) {
  const std::vector<Vec2> notched{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}};
  // `size` is the full extent, so the ellipsoid has 4/3 * pi * 0.5 * 1 * 2 = 4.19. The capsule's
  // height includes its caps: a sphere of 4.19 plus a tube of length 1. Mirroring reverses the
  // winding, so the pair reaches 0.5 + 0.5 = 1 only if the copy's triangles are turned round.
  const struct {
    const char* name;
    MeshBuilder builder;
    float volume;
  } solids[] = {
      {"box", MeshBuilder().Box({.size = {1, 2, 3}, .turn = {10, 20, 30}}), 6},
      {"bevelled box", MeshBuilder().Box({.size = {1, 2, 3}, .round = 0.05f}), 5.97f},
      {"rounded box", MeshBuilder().Box({.size = {2, 2, 2}, .round = 0.5f}), 6.72f},
      {"wedge", MeshBuilder().Wedge({.size = {1, 2, 3}}), 3},
      {"sphere", MeshBuilder().Sphere({.radius = 1, .segments = 48}), 4.19f},
      {"ellipsoid", MeshBuilder().Ellipsoid({.size = {1, 2, 4}, .segments = 48}), 4.19f},
      {"dome", MeshBuilder().Dome({.size = {2, 1, 2}, .segments = 48}), 2.09f},
      {"cylinder", MeshBuilder().Cylinder({.radius = 1, .height = 2, .segments = 48}), 2 * kPi},
      {"cone", MeshBuilder().Cone({.radius = 1, .height = 3, .segments = 48}), kPi},
      {"capsule", MeshBuilder().Capsule({.radius = 1, .height = 3, .segments = 48}), 4.19f + kPi},
      {"rod", MeshBuilder().Rod({.to = {3, 0, -4}, .radius = 1, .segments = 48}), 5 * kPi},
      {"torus", MeshBuilder().Torus({.radius = 2, .thickness = 1, .segments = 48}), 8.86f},
      {"notched extrusion", MeshBuilder().Extrude({.outline = notched, .depth = 2}), 10},
      {"lathe", MeshBuilder().Lathe({.profile = {{0, 0}, {1, 0}, {1, 1}, {0, 4}}, .segments = 48}), 2 * kPi},
      {"mirrored pair", MeshBuilder().Wedge({.at = {2, 0, 0}, .turn = {0, 30, 0}}).MirrorX(), 1},
  };
  for (const auto& [name, builder, volume] : solids) {
    EXPECT_NEAR(Volume(*builder.Build()), volume, volume * 0.02f) << name;
    EXPECT_TRUE(NormalsFollowTheFaces(*builder.Build())) << name;
  }
}

TEST(MeshBuilder, ShapesPointTheWayThatTheirSettingsSay) {
  EXPECT_TRUE(IsNear(Farthest(MeshBuilder().Cone({.height = 2, .turn = {90, 0, 0}}), kForward), kForward));
  // The slight tilt to x picks one end of the wedge's top edge, which lies at positive z.
  EXPECT_TRUE(IsNear(Farthest(MeshBuilder().Wedge({}), {0.1f, 1, 0}), {0.5f, 0.5f, 0.5f}));
  const MeshBuilder limb =
      MeshBuilder().Limb({.from = {1, 1, 1}, .to = {-2, 1, 1}, .radius = 1, .endRadius = 0.25f});
  EXPECT_TRUE(IsNear(Farthest(limb, kLeft), {-2.25f, 1, 1}));
  EXPECT_TRUE(IsNear(Farthest(limb, kRight), {2, 1, 1}));
}

TEST(MeshBuilder, AddsAnotherBuilderScaledTurnedMovedAndTintedWithoutTouchingItsOwnShapes) {
  const MeshBuilder spike = MeshBuilder().Cone({.height = 2, .color = {1, 0.5f, 0}});
  MeshBuilder both = MeshBuilder().Box({});
  // The tip starts at y = 1, is scaled to 3, turned to z = 3 and moved to 8. Turning before
  // scaling would leave it at 6.
  both.Add(spike, {.at = {0, 0, 5}, .scale = {1, 3, 1}, .turn = {90, 0, 0}, .color = {0.5f, 1, 1}});

  EXPECT_TRUE(IsNear(Farthest(both, kForward), {0, 0, 8}));
  EXPECT_EQ(Farthest(both, kBack).z, -0.5f);
  EXPECT_EQ(both.Build()->colors.front(), kWhite);
  EXPECT_EQ(both.Build()->colors.back(), (Color{0.5f, 0.5f, 0}));
}

// Coinciding ends and a radius of 0 leave no direction to normalize, and dividing by such a length
// would put NaN into the mesh.
TEST(MeshBuilder, ShapesWithoutSizeStayFinite) {
  const auto mesh = MeshBuilder()
                        .Limb({.to = kZero})
                        .Rod({.to = kZero})
                        .Sphere({.radius = 0})
                        .Extrude({})
                        .Lathe({})
                        .Build();
  for (const Vec3 point : mesh->positions) ASSERT_TRUE(IsFinite(point));
  for (const Vec3 normal : mesh->normals) ASSERT_TRUE(IsFinite(normal));
}

}  // namespace
