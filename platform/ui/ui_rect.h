#pragma once

#include "platform/scene/component.h"
#include "platform/ui/placement.h"

/// The part of its parent that a rectangle is tied to, in shares of the parent from the bottom left.
/// On an axis where the two differ, the rectangle stretches with its parent.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max = min;
};

namespace anchor {

inline const Anchor kCenter{{0.5f, 0.5f}};
inline const Anchor kTop{{0.5f, 1}};
inline const Anchor kBottom{{0.5f, 0}};
inline const Anchor kLeft{{0, 0.5f}};
inline const Anchor kRight{{1, 0.5f}};
inline const Anchor kTopLeft{{0, 1}};
inline const Anchor kTopRight{{1, 1}};
inline const Anchor kBottomLeft{{0, 0}};
inline const Anchor kStretch{{0, 0}, {1, 1}};

}  // namespace anchor

/// The rectangle of an object below a `Canvas`, in that canvas's units with y up.
///
/// The object's transform moves it from its anchor, and turns and scales it about its pivot, so the tweens of
/// a transform work on it. An object that has no rectangle takes that of its parent.
class UiRect final : public Component {
 public:
  /// From the anchor to the pivot. It is the transform's local x and y.
  Vec2 Position() const { return transform().LocalPosition(); }
  void SetPosition(Vec2 position);

  /// Where it shows at this moment, or would if it were active. It has no area outside a canvas.
  ScreenQuad OnScreen() const;
  Vec2 ScreenCenter() const { return OnScreen().Center(); }

  Anchor anchor;
  Vec2 pivot{0.5f};  ///< In shares of its own size from the bottom left.
  Vec2 size{100};    ///< On a stretched axis, what is added to the span of the anchor.
};

namespace ui {

/// Lays out `object` within the placement of its parent.
Placement PlaceWithin(const Placement& parent, const SceneObject& object);

/// Lays out `object` from its canvas down; an empty placement when it has none.
Placement Place(const SceneObject& object);

}  // namespace ui
