#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/font.h"
#include "platform/render/texture.h"

/// Shows only a share of a shape, as a progress bar or a clock does.
struct FlatFill {
  enum class Method {
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
    Radial,      ///< Clockwise from `startAngle`.
  };

  Method method = Method::Horizontal;
  float amount = 1;
  bool reversed = false;  ///< From the right, from the top, or anticlockwise.
  float startAngle = 0;   ///< Where a radial fill begins, in degrees clockwise from the top.
};

/// A rectangle with smooth edges. Large corners make it a pill or a disc, and a clear `color` inside a
/// border makes it a frame or a ring.
struct FlatShape {
  Vec2 center{0};
  Vec2 size{100};
  Color color;
  float cornerRadius = 0;  ///< Limited to half of the shorter side.
  float borderWidth = 0;   ///< The border lies inside the rectangle.
  Color borderColor;
  float softness = 0;                      ///< The width of a blur across the edge, for shadows and glows.
  std::shared_ptr<const Texture> texture;  ///< Stretched over the rectangle and multiplied by `color`.
  FlatFill fill;
};

struct FlatVertex {
  Vec2 position{0};
  Color color;
};

/// Any coloured triangles, seen from both sides.
struct FlatTriangles {
  std::vector<FlatVertex> vertices;  ///< Three for each triangle.
};

struct FlatText {
  TextLayout layout;
  Vec2 center{0};  ///< Where the middle of the layout's block goes.
  Color color;
  float outlineWidth = 0;  ///< Outside the letters; limited to an eighth of the font size.
  Color outlineColor = kBlack;
};

/// Where something flat is drawn. The spaces are drawn in this order, after all meshes.
enum class FlatSpace {
  World,       ///< In the world, hidden by whatever stands in front of it.
  WorldOnTop,  ///< In the world, but over everything there.
  Screen,      ///< In pixels from the bottom left of the screen.
};

/// One unlit piece of interface, in its own x-y plane with y up. Within a space, later ones cover earlier.
struct FlatDraw {
  FlatSpace space = FlatSpace::Screen;
  Mat4 matrix{1};  ///< From the content's plane to the space.
  std::variant<FlatShape, FlatTriangles, FlatText> content;
};
