#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

/// The settings of the shapes that `MeshBuilder` makes. Their fields always come in one order: `at` (the
/// shape's middle), its measures in metres, `turn` (Euler degrees about `at`), `color`, then the fine print.
/// `segments` is the number of sides around a round shape; 0 fits it to the shape's size.
namespace shape {

struct Box {
  Vec3 at{0};
  Vec3 size{1};
  Vec3 turn{0};
  Color color;
  float round = 0;  ///< The radius of the edges. A sharp box has 12 triangles, a rounded one 44 or more.
};

/// A ramp that fills half of its box: flat below, and rising towards +z.
struct Wedge {
  Vec3 at{0};
  Vec3 size{1};
  Vec3 turn{0};
  Color color;
};

/// A rectangle that faces up, for ground and markings. A texture covers it once, with its top towards +z.
struct Plane {
  Vec3 at{0};
  Vec2 size{1};  ///< Along x and z.
  Vec3 turn{0};
  Color color;
};

/// A flat circle that faces up.
struct Disc {
  Vec3 at{0};
  float radius = 0.5f;
  Vec3 turn{0};
  Color color;
  int segments = 0;
};

struct Sphere {
  Vec3 at{0};
  float radius = 0.5f;
  Color color;
  int segments = 0;
};

struct Ellipsoid {
  Vec3 at{0};
  Vec3 size{1};  ///< Its three diameters.
  Vec3 turn{0};
  Color color;
  int segments = 0;
};

/// The upper half of an ellipsoid, closed below. `at` is the middle of its base.
struct Dome {
  Vec3 at{0};
  Vec3 size{1, 0.5f, 1};  ///< Width, height above the base, and depth.
  Vec3 turn{0};
  Color color;
  int segments = 0;
};

/// Stands along y.
struct Cylinder {
  Vec3 at{0};
  float radius = 0.5f;
  float height = 1;
  Vec3 turn{0};
  Color color;
  float round = 0;  ///< The radius of the two rims.
  int segments = 0;
};

/// Stands along y with its point up; with a `topRadius` it is a tapered cylinder.
struct Cone {
  Vec3 at{0};
  float radius = 0.5f;
  float topRadius = 0;
  float height = 1;
  Vec3 turn{0};
  Color color;
  int segments = 0;
};

/// Stands along y.
struct Capsule {
  Vec3 at{0};
  float radius = 0.5f;
  float height = 2;  ///< From tip to tip.
  Vec3 turn{0};
  Color color;
  int segments = 0;
};

/// Something round and straight between two points.
struct Rod {
  Vec3 from{0};
  Vec3 to{0, 1, 0};
  float radius = 0.05f;
  float endRadius = -1;  ///< The radius at `to`; when negative, the same as at `from`.
  Color color;
  int segments = 0;
};

/// A ring that lies flat, around y.
struct Torus {
  Vec3 at{0};
  float radius = 0.5f;     ///< To the middle of the tube.
  float thickness = 0.2f;  ///< The tube's diameter.
  Vec3 turn{0};
  Color color;
  float arc = 360;  ///< Degrees of the ring that are made, from +x towards +z. The ends stay open.
  int segments = 0;
};

/// A flat figure in the x-y plane, given a thickness along z.
struct Extrusion {
  Vec3 at{0};
  std::vector<Vec2> outline;  ///< Either way round, convex or not, but never crossing itself.
  float depth = 0.1f;         ///< Half of it lies on each side of `at`.
  Vec3 turn{0};
  Color color;
};

/// A profile spun around y, like a vase. Gentle bends are shaded smoothly and sharp ones as edges.
struct Lathe {
  Vec3 at{0};
  std::vector<Vec2> profile;  ///< (radius, y) from the bottom up the outside; a radius of 0 closes an end.
  Vec3 scale{1};
  Vec3 turn{0};
  Color color;
  int segments = 0;
};

/// Where one builder's shapes go in another: scaled, then turned, then moved.
struct Placement {
  Vec3 at{0};
  Vec3 scale{1};  ///< A negative factor mirrors.
  Vec3 turn{0};
  Color color;  ///< Multiplies the shapes' own colours.
};

}  // namespace shape
