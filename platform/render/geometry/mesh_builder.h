#pragma once

#include <memory>
#include <span>

#include "platform/render/geometry/mesh.h"
#include "platform/render/geometry/shapes.h"

/// Merges simple coloured shapes into one mesh, which draws much faster than the shapes would apart.
///
///     MeshBuilder wheel;
///     wheel.Cylinder({.radius = 0.4f, .height = 0.3f, .turn = {0, 0, 90}, .color = kTyre, .round = 0.08f});
///     auto cart = MeshBuilder()
///                     .Add(wheel, {.at = {0.9f, 0.4f, 0}})
///                     .MirrorX()
///                     .Box({.at = {0, 0.8f, 0}, .size = {1.5f, 0.6f, 2}, .color = kRed, .round = 0.1f})
///                     .Build();
class MeshBuilder {
 public:
  MeshBuilder& Box(const shape::Box& box);
  MeshBuilder& Wedge(const shape::Wedge& wedge);
  MeshBuilder& Plane(const shape::Plane& plane);
  MeshBuilder& Extrude(const shape::Extrusion& extrusion);

  MeshBuilder& Disc(const shape::Disc& disc);
  MeshBuilder& Sphere(const shape::Sphere& sphere);
  MeshBuilder& Ellipsoid(const shape::Ellipsoid& ellipsoid);
  MeshBuilder& Dome(const shape::Dome& dome);
  MeshBuilder& Cylinder(const shape::Cylinder& cylinder);
  MeshBuilder& Cone(const shape::Cone& cone);
  MeshBuilder& Capsule(const shape::Capsule& capsule);
  MeshBuilder& Torus(const shape::Torus& torus);
  MeshBuilder& Lathe(const shape::Lathe& lathe);

  /// A rod with flat ends.
  MeshBuilder& Rod(const shape::Rod& rod);

  /// A rod with ball ends, whose centres are its two points.
  MeshBuilder& Limb(const shape::Rod& limb);

  /// Adds a copy of all that `other` holds.
  MeshBuilder& Add(const MeshBuilder& other, const shape::Placement& placement = {});

  /// Adds the mirror image, across x = 0, of all that was added so far.
  MeshBuilder& MirrorX();

  /// A mesh of all that was added so far. The builder can be used further.
  std::shared_ptr<Mesh> Build() const;

  int TriangleCount() const { return _mesh.TriangleCount(); }

 private:
  /// A point of a profile that is spun around y, as (radius, y), with its normal in the same terms.
  struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
  };
  using Profile = std::vector<ProfilePoint>;

  static void AddArc(Profile& profile, Vec2 centre, float radius, float fromDegrees, float toDegrees,
                     int steps);
  static Profile ShadeProfile(std::span<const Vec2> points);

  MeshBuilder& Spin(const Profile& profile, int segments, const shape::Placement& placement, float arc = 360);
  void AddRoundedBox(Vec3 halfSize, float radius);
  void AddPrism(std::span<const Vec2> outline, float depth);
  void AddFace(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Vec3 normal);
  std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = {0, 0});
  void AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third);
  void AddQuad(std::uint32_t bottomLeft, std::uint32_t topLeft, std::uint32_t topRight,
               std::uint32_t bottomRight);

  /// Moves and colours the shape that was made around the origin since the last call.
  MeshBuilder& Place(const shape::Placement& placement);

  Mesh _mesh;
  std::size_t _placedVertices = 0;
  std::size_t _placedIndices = 0;
};
