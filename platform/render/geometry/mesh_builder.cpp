/*
 * Builds one mesh by appending the vertices and triangles of simple shapes. Round shapes describe
 * a profile of (radius, y) points that `Spin` sweeps around y; flat ones are put together from
 * faces or a prism. A shape is first made around its own origin, at the end of the mesh, and
 * `Place` then scales, turns, moves and colours just that unplaced tail. A new shape must
 * therefore end in `Place`, or the next one would drag it along. Shapes that need a turn of their
 * own first are made in a second builder and merged with `Add`.
 */
#include "platform/render/geometry/mesh_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"
#include "platform/render/geometry/polygon.h"

namespace {

/// Neighbouring faces of a lathe that differ by more than 40 degrees meet in a visible edge.
constexpr float kCreaseCosine = 0.766f;

/// Always a multiple of four when fitted, so that a shape is symmetrical and reaches its full size.
int SegmentsFor(float radius, int wanted) {
  // A requested count wins, but fewer than 3 could not enclose a volume. Unrequested, a radius of
  // 0.5 gets 16.
  if (wanted > 0) return std::max(wanted, 3);
  return radius < 0.09f ? 8 : radius < 0.3f ? 12 : radius < 1.5f ? 16 : 24;
}

int QuarterSteps(int segments) {
  // Makes steps up a ball as large as those around it: 16 segments give 4 steps of 22.5 degrees.
  return std::max(segments / 4, 2);
}

int EdgeSteps(float radius) {
  return radius < 0.1f ? 1 : radius < 0.4f ? 2 : 3;
}

/// Exact at the right angles, so that poles and seams close.
Vec2 OnCircle(float degrees) {
  // In floats the cosine of 90 degrees is about -4e-8. Left so, the points of a pole would differ
  // slightly, and `AddTriangle` would not recognise them as equal.
  const auto snapped = [](float value) { return std::abs(value) < 1e-6f ? 0 : value; };
  return {snapped(std::cos(glm::radians(degrees))), snapped(std::sin(glm::radians(degrees)))};
}

Vec2 OutwardNormal(Vec2 from, Vec2 to) {
  // Points to the right of the way from `from` to `to`: going up from (1, 0) to (1, 2) gives (1,
  // 0). Profiles must thus run upwards on their outside, and outlines anticlockwise.
  return Normalized({to.y - from.y, from.x - to.x, 0});
}

float EndRadius(const shape::Rod& rod) {
  // A negative end radius means the same radius at both ends.
  return rod.endRadius < 0 ? rod.radius : rod.endRadius;
}

/// The angles that point y along the rod.
Vec3 TurnAlong(const shape::Rod& rod) {
  const Vec3 way = rod.to - rod.from;
  // First the tilt away from y, then the heading around y. A rod along +x gives (90, 90, 0), and
  // an upright one or one without length gives zero.
  return glm::degrees(Vec3(std::atan2(std::hypot(way.x, way.z), way.y), std::atan2(way.x, way.z), 0));
}

}  // namespace

MeshBuilder& MeshBuilder::Box(const shape::Box& box) {
  const Vec3 half = glm::abs(box.size) / 2.f;
  if (box.round > 0) {
    // The rounding cannot exceed the smallest half side: a size of (1, 0.2, 1) limits it to 0.1.
    AddRoundedBox(half, std::min({box.round, half.x, half.y, half.z}));
  } else {
    for (const Vec3 normal : {kRight, kLeft, kUp, kDown, kForward, kBack}) {
      // The up direction must not be parallel to the normal, so the top and bottom take forward
      // instead.
      const Vec3 up = normal.y == 0 ? kUp : kForward;
      AddFace(normal * half, glm::cross(normal, up) * half, up * half, normal);
    }
  }
  return Place({.at = box.at, .turn = box.turn, .color = box.color});
}

MeshBuilder& MeshBuilder::Wedge(const shape::Wedge& wedge) {
  const Vec3 half = wedge.size / 2.f;
  MeshBuilder ramp;
  // The outline is drawn with z as its x, and the turn of -90 degrees brings it back to z. That
  // uses up the ramp's own turn, so the wedge's turn is applied by `Add`.
  ramp.Extrude({.outline = {{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}},
                .depth = wedge.size.x,
                .turn = {0, -90, 0}});
  return Add(ramp, {.at = wedge.at, .turn = wedge.turn, .color = wedge.color});
}

MeshBuilder& MeshBuilder::Plane(const shape::Plane& plane) {
  AddFace(kZero, kRight * plane.size.x / 2.f, kForward * plane.size.y / 2.f, kUp);
  return Place({.at = plane.at, .turn = plane.turn, .color = plane.color});
}

MeshBuilder& MeshBuilder::Extrude(const shape::Extrusion& extrusion) {
  // `AddPrism` relies on an anticlockwise outline for its winding and its side normals.
  AddPrism(polygon::Anticlockwise(extrusion.outline), extrusion.depth);
  return Place({.at = extrusion.at, .turn = extrusion.turn, .color = extrusion.color});
}

MeshBuilder& MeshBuilder::Disc(const shape::Disc& disc) {
  // Running from the rim to the centre makes the face look up; the other way round it would be
  // wound to look down.
  return Spin({{{disc.radius, 0}, {0, 1}}, {{0, 0}, {0, 1}}}, SegmentsFor(disc.radius, disc.segments),
              {.at = disc.at, .turn = disc.turn, .color = disc.color});
}

MeshBuilder& MeshBuilder::Sphere(const shape::Sphere& sphere) {
  return Ellipsoid(
      {.at = sphere.at, .size = Vec3(2 * sphere.radius), .color = sphere.color, .segments = sphere.segments});
}

MeshBuilder& MeshBuilder::Ellipsoid(const shape::Ellipsoid& ellipsoid) {
  const Vec3 radii = ellipsoid.size / 2.f;
  const int segments = SegmentsFor(std::max({radii.x, radii.y, radii.z}), ellipsoid.segments);
  Profile profile;
  // A unit half circle from pole to pole. The placement's scale stretches it to the radii, and
  // `Place` corrects the normals for that.
  AddArc(profile, {0, 0}, 1, -90, 90, 2 * QuarterSteps(segments));
  return Spin(profile, segments,
              {.at = ellipsoid.at, .scale = radii, .turn = ellipsoid.turn, .color = ellipsoid.color});
}

MeshBuilder& MeshBuilder::Dome(const shape::Dome& dome) {
  // The height is not halved, since the origin lies in the middle of the floor.
  const Vec3 radii = dome.size * Vec3(0.5f, 1, 0.5f);
  const int segments = SegmentsFor(std::max(radii.x, radii.z), dome.segments);
  // The floor ends at the rim, where the arc starts again with an outward normal. The repeated
  // point keeps that edge sharp.
  Profile profile{{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
  AddArc(profile, {0, 0}, 1, 0, 90, QuarterSteps(segments));
  return Spin(profile, segments, {.at = dome.at, .scale = radii, .turn = dome.turn, .color = dome.color});
}

MeshBuilder& MeshBuilder::Cylinder(const shape::Cylinder& cylinder) {
  const float half = cylinder.height / 2;
  // Without rounding, each arc shrinks to two points in one place, one with the cap's normal and
  // one with the side's, which makes a sharp edge.
  const float rim = std::min({cylinder.round, cylinder.radius, half});
  Profile profile{{{0, -half}, {0, -1}}};
  AddArc(profile, {cylinder.radius - rim, rim - half}, rim, -90, 0, EdgeSteps(rim));
  AddArc(profile, {cylinder.radius - rim, half - rim}, rim, 0, 90, EdgeSteps(rim));
  profile.push_back({{0, half}, {0, 1}});
  return Spin(profile, SegmentsFor(cylinder.radius, cylinder.segments),
              {.at = cylinder.at, .turn = cylinder.turn, .color = cylinder.color});
}

MeshBuilder& MeshBuilder::Cone(const shape::Cone& cone) {
  const Vec2 foot{cone.radius, -cone.height / 2};
  const Vec2 top{cone.topRadius, cone.height / 2};
  const Vec2 side = OutwardNormal(foot, top);
  // Foot and top appear twice, with the cap's normal and the side's, so that shading does not run
  // across the edges. With a top radius of 0 the upper cap's triangles vanish.
  const Profile profile{{{0, foot.y}, {0, -1}}, {foot, {0, -1}},     {foot, side}, {top, side},
                        {top, {0, 1}},          {{0, top.y}, {0, 1}}};
  return Spin(profile, SegmentsFor(std::max(foot.x, top.x), cone.segments),
              {.at = cone.at, .turn = cone.turn, .color = cone.color});
}

MeshBuilder& MeshBuilder::Capsule(const shape::Capsule& capsule) {
  // Half of the straight part: height 2 and radius 0.5 give 0.5. A height below twice the radius
  // gives 0, and so a plain ball.
  const Vec3 reach = kUp * std::max(capsule.height / 2 - capsule.radius, 0.f);
  MeshBuilder upright;
  upright.Limb({.from = -reach, .to = reach, .radius = capsule.radius, .segments = capsule.segments});
  return Add(upright, {.at = capsule.at, .turn = capsule.turn, .color = capsule.color});
}

MeshBuilder& MeshBuilder::Torus(const shape::Torus& torus) {
  const float tube = torus.thickness / 2;
  Profile profile;
  AddArc(profile, {torus.radius, 0}, tube, -180, 180, tube < 0.09f ? 6 : 8);
  // A part of a ring gets its share of the segments: radius 1 and an arc of 90 degrees give (16 +
  // 4) / 4 = 5.
  const float fitted = (SegmentsFor(torus.radius, 0) + 4) * torus.arc / 360;
  return Spin(profile, std::max(torus.segments > 0 ? torus.segments : ToInt(fitted), 3),
              {.at = torus.at, .turn = torus.turn, .color = torus.color}, torus.arc);
}

MeshBuilder& MeshBuilder::Lathe(const shape::Lathe& lathe) {
  float widest = 0;
  for (const Vec2 point : lathe.profile) widest = std::max(widest, point.x);
  // The segments are fitted to the width after scaling, as that is the size that shows.
  return Spin(ShadeProfile(lathe.profile),
              SegmentsFor(widest * std::max(lathe.scale.x, lathe.scale.z), lathe.segments),
              {.at = lathe.at, .scale = lathe.scale, .turn = lathe.turn, .color = lathe.color});
}

MeshBuilder& MeshBuilder::Rod(const shape::Rod& rod) {
  // A cone is centred on its origin, so it goes to the midpoint, with its foot at `from`.
  return Cone({.at = (rod.from + rod.to) / 2.f,
               .radius = rod.radius,
               .topRadius = EndRadius(rod),
               .height = glm::distance(rod.from, rod.to),
               .turn = TurnAlong(rod),
               .color = rod.color,
               .segments = rod.segments});
}

MeshBuilder& MeshBuilder::Limb(const shape::Rod& limb) {
  const float length = glm::distance(limb.from, limb.to);
  const float endRadius = EndRadius(limb);
  const int segments = SegmentsFor(std::max(limb.radius, endRadius), limb.segments);
  // The side touches both balls at this latitude.
  const float slope = length > 0 ? std::clamp((limb.radius - endRadius) / length, -1.f, 1.f) : 0;
  // Radii 0.5 and 0.3 at a distance of 0.4 give a slope of 0.5, so 30 degrees. Both arcs meet the
  // side there with equal normals, which hides the joints. If one ball holds the other, the clamp
  // leaves only the larger one visible.
  const float latitude = glm::degrees(std::asin(slope));
  Profile profile;
  AddArc(profile, {0, 0}, limb.radius, -90, latitude, QuarterSteps(segments));
  AddArc(profile, {0, length}, endRadius, latitude, 90, QuarterSteps(segments));
  return Spin(profile, segments, {.at = limb.from, .turn = TurnAlong(limb), .color = limb.color});
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& other, const shape::Placement& placement) {
  // Appending a vector to itself would read from storage that the insertion changes, so a copy is
  // added instead.
  if (&other == this) return Add(MeshBuilder(other), placement);
  const auto append = [](auto& list, const auto& more) { list.insert(list.end(), more.begin(), more.end()); };
  // Must be read before the positions grow, since the copied indices count from here.
  const auto offset = static_cast<std::uint32_t>(_mesh.positions.size());
  append(_mesh.positions, other._mesh.positions);
  append(_mesh.normals, other._mesh.normals);
  append(_mesh.colors, other._mesh.colors);
  append(_mesh.uvs, other._mesh.uvs);
  for (const std::uint32_t index : other._mesh.indices) _mesh.indices.push_back(offset + index);
  return Place(placement);
}

MeshBuilder& MeshBuilder::MirrorX() {
  // Only what exists now is mirrored; shapes added later are not.
  return Add(*this, {.scale = {-1, 1, 1}});
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
  return std::make_shared<Mesh>(_mesh);
}

void MeshBuilder::AddArc(Profile& profile, Vec2 centre, float radius, float fromDegrees, float toDegrees,
                         int steps) {
  // Both ends are included, so 4 steps add 5 points. Even at radius 0 the normals still turn.
  for (int step = 0; step <= steps; ++step) {
    const Vec2 normal = OnCircle(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps));
    profile.push_back({centre + normal * radius, normal});
  }
}

MeshBuilder::Profile MeshBuilder::ShadeProfile(std::span<const Vec2> points) {
  Profile profile;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 normal = OutwardNormal(points[i - 1], points[i]);
    // A gentle bend shares one point with a blended normal; a sharp one repeats the point. The
    // profile (1, 0), (1, 1), (0, 1) has normals at a right angle, so its middle point is stored
    // twice.
    if (!profile.empty() && glm::dot(profile.back().normal, normal) > kCreaseCosine) {
      profile.back().normal = glm::normalize(profile.back().normal + normal);
    } else {
      profile.push_back({points[i - 1], normal});
    }
    profile.push_back({points[i], normal});
  }
  return profile;
}

MeshBuilder& MeshBuilder::Spin(const Profile& profile, int segments, const shape::Placement& placement,
                               float arc) {
  const auto rows = static_cast<std::uint32_t>(profile.size());
  // One column more than there are segments: a full turn ends on a second copy of the first
  // column, so that u can run from 0 to 1.
  for (int segment = 0; segment <= segments; ++segment) {
    const float share = static_cast<float>(segment) / segments;
    const Vec2 around = OnCircle(arc * share);
    const auto spun = [around](Vec2 flat) { return Vec3(flat.x * around.x, flat.y, flat.x * around.y); };
    for (std::uint32_t row = 0; row < rows; ++row) {
      const std::uint32_t vertex =
          AddVertex(spun(profile[row].position), spun(profile[row].normal), {share, row / (rows - 1.f)});
      // Vertices are stored column by column. With 3 rows, vertex 4 closes the quad 0, 1, 4, 3.
      if (segment > 0 && row > 0) AddQuad(vertex - rows - 1, vertex - rows, vertex, vertex - 1);
    }
  }
  return Place(placement);
}

/// A ball cut into its eight octants, each pushed out to a corner, with the gaps between them filled.
void MeshBuilder::AddRoundedBox(Vec3 halfSize, float radius) {
  const int steps = EdgeSteps(radius);
  Profile meridian;
  AddArc(meridian, {0, radius - halfSize.y}, radius, -90, 0, steps);
  AddArc(meridian, {0, halfSize.y - radius}, radius, 0, 90, steps);
  Profile equator;
  for (int corner = 0; corner < 4; ++corner) {
    // The signs pick the corners in the order (+, +), (-, +), (-, -), (+, -), and the centre is
    // set in by the radius.
    const Vec2 centre = glm::sign(OnCircle(45 + 90 * corner)) * (Vec2(halfSize.x, halfSize.z) - radius);
    // With radius 0 the position is the corner's centre and the normal is the direction, which the
    // loop below reads as `centre` and `around`.
    AddArc(equator, centre, 0, 90 * corner, 90 * (corner + 1), steps);
  }

  const auto first = static_cast<std::uint32_t>(_mesh.positions.size());
  for (const auto& [centre, around] : equator) {
    for (const auto& [position, normal] : meridian) {
      const Vec2 flat = centre + around * position.x;
      AddVertex({flat.x, position.y, flat.y}, {around.x * normal.x, normal.y, around.y * normal.x});
    }
  }

  const int rows = std::ssize(meridian);
  const int columns = std::ssize(equator);
  // The remainder joins the last column to the first, so this ring needs no seam.
  const auto vertex = [&](int column, int row) { return first + column % columns * rows + row; };
  for (int column = 0; column < columns; ++column) {
    for (int row = 1; row < rows; ++row) {
      AddQuad(vertex(column, row - 1), vertex(column, row), vertex(column + 1, row),
              vertex(column + 1, row - 1));
    }
  }
  const auto corner = [&](int number, int row) { return vertex(number * (steps + 1), row); };
  // In the first and last rows a corner's columns fall together, so one from each corner is enough
  // for the flat bottom and top. The opposite orders make them face opposite ways.
  AddQuad(corner(0, 0), corner(1, 0), corner(2, 0), corner(3, 0));
  AddQuad(corner(3, rows - 1), corner(2, rows - 1), corner(1, rows - 1), corner(0, rows - 1));
}

void MeshBuilder::AddPrism(std::span<const Vec2> outline, float depth) {
  const float half = depth / 2;
  const auto first = static_cast<std::uint32_t>(_mesh.positions.size());
  for (const Vec2 point : outline) {
    // Point i becomes vertex 2i on the front and 2i + 1 on the back. The back's triangles are
    // listed in reverse, as they face the other way.
    AddVertex({point, half}, kForward);
    AddVertex({point, -half}, kBack);
  }
  for (const auto& [a, b, c] : polygon::Triangulate(outline)) {
    AddTriangle(first + 2 * a, first + 2 * b, first + 2 * c);
    AddTriangle(first + 2 * c + 1, first + 2 * b + 1, first + 2 * a + 1);
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i];
    const Vec2 to = outline[(i + 1) % outline.size()];
    // The sides get vertices of their own, since they cannot share the normals of the ends. The
    // remainder above closes the outline.
    AddFace({(from + to) / 2.f, 0}, {(to - from) / 2.f, 0}, kForward * -half, {OutwardNormal(from, to), 0});
  }
}

void MeshBuilder::AddFace(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Vec3 normal) {
  const std::uint32_t first = AddVertex(centre - halfRight - halfUp, normal, {0, 0});
  AddVertex(centre - halfRight + halfUp, normal, {0, 1});
  AddVertex(centre + halfRight + halfUp, normal, {1, 1});
  AddVertex(centre + halfRight - halfUp, normal, {1, 0});
  // The winding follows the normal, so callers may pass `halfRight` pointing either way.
  if (glm::dot(glm::cross(halfUp, halfRight), normal) > 0) {
    AddQuad(first, first + 1, first + 2, first + 3);
  } else {
    AddQuad(first + 3, first + 2, first + 1, first);
  }
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  // The four lists must grow together, because `Place` uses one index for positions, normals and
  // colours. White lets the placement's colour through unchanged.
  _mesh.positions.push_back(position);
  _mesh.normals.push_back(normal);
  _mesh.colors.push_back(kWhite);
  _mesh.uvs.push_back(uv);
  return static_cast<std::uint32_t>(_mesh.positions.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third) {
  // Poles and sharp edges repeat a point; a triangle between the repeats would only cost time.
  const auto& at = _mesh.positions;
  // Only the indices are left out; the vertices stay, so the numbering that callers compute still
  // holds.
  if (at[first] == at[second] || at[second] == at[third] || at[third] == at[first]) return;
  for (const std::uint32_t index : {first, second, third}) _mesh.indices.push_back(index);
}

void MeshBuilder::AddQuad(std::uint32_t bottomLeft, std::uint32_t topLeft, std::uint32_t topRight,
                          std::uint32_t bottomRight) {
  // At a pole one of the two triangles collapses and is dropped, leaving the other.
  AddTriangle(bottomLeft, topLeft, topRight);
  AddTriangle(bottomLeft, topRight, bottomRight);
}

MeshBuilder& MeshBuilder::Place(const shape::Placement& placement) {
  const glm::mat3 turn = placement.turn == kZero ? glm::mat3(1) : glm::mat3_cast(Euler(placement.turn));
  const Vec3 scale = placement.scale;
  // A scale of (2, 1, 1) gives normals the proportions (1, 2, 2). For (-1, 1, 1) the products are
  // (1, -1, -1), and the sign turns them into (-1, 1, 1), so that normals are mirrored too.
  const bool isMirrored = scale.x * scale.y * scale.z < 0;
  // In proportion to 1 / scale, but defined for a shape that is squashed flat too.
  const Vec3 normalScale = Normalized(Vec3(scale.y * scale.z, scale.z * scale.x, scale.x * scale.y) * 1e4f) *
                           (isMirrored ? -1.f : 1.f);
  for (std::size_t i = _placedVertices; i < _mesh.positions.size(); ++i) {
    _mesh.positions[i] = placement.at + turn * (_mesh.positions[i] * scale);
    _mesh.normals[i] = turn * Normalized(_mesh.normals[i] * normalScale, _mesh.normals[i]);
    // Multiplying lets `Add` tint a builder whose parts already have colours.
    _mesh.colors[i] = _mesh.colors[i] * placement.color;
  }
  // Mirroring reverses the winding, and swapping two corners restores it; otherwise the undrawn
  // backs would face outwards.
  for (std::size_t i = _placedIndices; isMirrored && i < _mesh.indices.size(); i += 3) {
    std::swap(_mesh.indices[i], _mesh.indices[i + 1]);
  }
  // Moves the marks to the end, so that the next placement leaves this shape alone.
  _placedVertices = _mesh.positions.size();
  _placedIndices = _mesh.indices.size();
  return *this;
}
