#pragma once

#include <memory>
#include <vector>

#include "platform/ui/graphic.h"

/// The way in which an image fills as its `fillAmount` grows.
enum class FillDirection { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

/// A copy of an image's shape behind it. A sharp one straight below makes the image look thick.
struct DropShadow {
  Vec2 offset{0};
  Color color = kClear;
  float softness = 0;  ///< The width of its blurred edge; polygons are always sharp.
};

/// A coloured shape that fills its rectangle: a panel, a disc, a ring, a polygon or a picture.
class Image final : public Graphic {
 public:
  /// The corner radius that makes a disc of a square and a pill of any other rectangle.
  static constexpr float kRound = 1e6f;

  Image() { catchesPointer = true; }

  void Paint(const Painter& painter) const override;

  float cornerRadius = 0;
  float borderWidth = 0;  ///< Inside the rectangle.
  Color borderColor;
  bool isHollow = false;                   ///< Only the border shows, in `color`: a frame or a ring.
  std::shared_ptr<const Texture> texture;  ///< Stretched over the rectangle and multiplied by `color`.
  /// An outline in shares of the rectangle from its bottom left, shown in the rectangle's place. It has no
  /// corner radius, border or texture, and fills along straight directions only.
  std::vector<Vec2> polygon;
  DropShadow shadow;

  float fillAmount = 1;  ///< The share that shows, from 0 to 1.
  FillDirection fillDirection = FillDirection::Rightwards;
  float fillStartAngle = 0;      ///< Where a turning fill begins, in degrees clockwise from the top.
  Color unfilledColor = kClear;  ///< Shows the rest, like the track of a progress bar.

 private:
  /// The bare rectangle or frame, all in one colour.
  FlatShape Silhouette(const Placement& place, Color ink) const;
  void PaintRectangle(const Painter& painter) const;
  void PaintPolygon(const Painter& painter) const;
};
