/*
 * Turns an image's settings into flat shapes, or into one batch of triangles when it has a
 * polygon. Both ways add the shadow first, then the unfilled part, then the face, so that each
 * lies over the one before. Rectangles pass their fill on as a setting, while polygons are cut to
 * it here.
 */
#include "platform/ui/image.h"

#include "platform/math/scalar.h"
#include "platform/render/geometry/polygon.h"

namespace {

FlatFill FillOf(FillDirection direction, float amount) {
  using enum FillDirection;
  using enum FlatFill::Method;
  const bool isHorizontal = direction == Rightwards || direction == Leftwards;
  const bool isVertical = direction == Upwards || direction == Downwards;
  return {.method = isHorizontal ? Horizontal : (isVertical ? Vertical : Radial),
          .amount = Clamp01(amount),
          .reversed = direction == Leftwards || direction == Downwards || direction == Anticlockwise};
}

/// The part of a convex outline within the unit square that a straight `fill` shows.
std::vector<Vec2> Cut(const std::vector<Vec2>& outline, const FlatFill& fill) {
  // Above 0 for a point outside the filled part. With an amount of 0.25, x = 0.75 gives 0.5 when
  // filling rightwards and 0 when filling leftwards, where the right quarter shows.
  const auto excess = [&](Vec2 point) {
    const float along = fill.method == FlatFill::Method::Vertical ? point.y : point.x;
    return (fill.reversed ? 1 - along : along) - fill.amount;
  };
  std::vector<Vec2> kept;
  // Starting from the last corner includes the edge that closes the outline.
  Vec2 from = outline.back();
  for (const Vec2 to : outline) {
    // An edge that crosses the limit gains a corner there: an excess going from -0.25 to 0.75 is
    // cut at a quarter of the edge.
    if ((excess(from) > 0) != (excess(to) > 0)) {
      kept.push_back(Lerp(from, to, InverseLerp(excess(from), excess(to), 0)));
    }
    if (excess(to) <= 0) kept.push_back(to);
    from = to;
  }
  return kept;
}

}  // namespace

void Image::Paint(const Painter& painter) const {
  if (color.a <= 0) return;
  polygon.empty() ? PaintRectangle(painter) : PaintPolygon(painter);
}

// For a hollow image the ink moves to the border and the inside is clear, so its shadow and
// unfilled part are frames too.
FlatShape Image::Silhouette(const Placement& place, Color ink) const {
  return {.center = place.Center(),
          .size = place.size,
          .color = isHollow ? kClear : ink,
          .cornerRadius = cornerRadius,
          .borderWidth = isHollow ? borderWidth : 0,
          .borderColor = ink};
}

void Image::PaintRectangle(const Painter& painter) const {
  if (shadow.color.a > 0) {
    FlatShape behind = Silhouette(painter.place, Trim(shadow.color, painter));
    behind.center += shadow.offset;
    behind.softness = shadow.softness;
    painter.Add(behind);
  }
  // This is the whole shape, not just the rest: the face then covers the filled share.
  if (unfilledColor.a > 0) painter.Add(Silhouette(painter.place, Trim(unfilledColor, painter)));

  FlatShape face = Silhouette(painter.place, color * painter.tint);
  face.borderWidth = borderWidth;
  // A hollow face keeps the border colour from `Silhouette`, which is the image's own `color`.
  if (!isHollow) face.borderColor = Trim(borderColor, painter);
  face.texture = texture;
  face.fill = FillOf(fillDirection, fillAmount);
  face.fill.startAngle = fillStartAngle;
  painter.Add(face);
}

void Image::PaintPolygon(const Painter& painter) const {
  const std::vector<Vec2> corners = polygon::Anticlockwise(polygon);
  const auto triangles = polygon::Triangulate(corners);
  FlatTriangles layers;
  const auto addLayer = [&](Color ink, Vec2 offset, const FlatFill& fill) {
    if (ink.a <= 0) return;
    for (const auto& [first, second, third] : triangles) {
      // `Cut` needs a convex outline, which a polygon need not be, so each triangle is cut by
      // itself. A cut can leave four corners, which the loop below fans into two triangles; fewer
      // than three add nothing.
      const std::vector<Vec2> piece = Cut({corners[first], corners[second], corners[third]}, fill);
      for (std::size_t last = 2; last < piece.size(); ++last) {
        for (const Vec2 share : {piece[0], piece[last - 1], piece[last]}) {
          layers.vertices.push_back({painter.place.At(share) + offset, ink});
        }
      }
    }
  };
  addLayer(Trim(shadow.color, painter), shadow.offset, {});
  addLayer(Trim(unfilledColor, painter), Vec2(0), {});
  addLayer(color * painter.tint, Vec2(0), FillOf(fillDirection, fillAmount));
  painter.Add(std::move(layers));
}
