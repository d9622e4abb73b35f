#pragma once

#include <vector>

#include "platform/render/drawables/drawable.h"
#include "platform/render/flat_draw.h"
#include "platform/ui/placement.h"

/// The root of a piece of interface. It shows the graphics on its object and below it, parents under their
/// children and earlier children under later ones.
///
/// On the screen it covers the window, and its unit is as large as lets `kReferenceSize` fit whole. In the
/// world it lies in its transform's x-y plane, is read looking along that transform's forward axis, and has
/// that transform's units.
class Canvas final : public Drawable {
 public:
  static inline const Vec2 kReferenceSize{540, 960};

  /// The live canvases in the order in which they are drawn, the one on top last.
  static std::vector<Canvas*> BackToFront();

  /// The whole canvas.
  Placement Place() const;

  void Draw(DrawList& list) override;
  int DrawOrder() const override { return sortOrder; }
  void OnEnable() override;
  void OnDisable() override;

  FlatSpace space = FlatSpace::Screen;
  int sortOrder = 0;  ///< Within a space, higher ones cover lower ones, and among equals newer cover older.
  Vec2 worldSize{1};  ///< Its rectangle when it is in the world.
};

namespace ui {

/// False for an object that is switched off, and for a canvas within a canvas, which stands on its own.
bool ShowsWithParent(const SceneObject& object);

}  // namespace ui
