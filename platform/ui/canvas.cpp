/*
 * Paints a canvas by walking its object tree. `Place` maps canvas units to pixels or to the world,
 * and `PaintFamily` carries that placement and a tint down from parent to child, adding the look
 * of controls on the way. Enabled canvases join a roster, from which `BackToFront` makes its
 * sorted list.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/device.h"
#include "platform/render/draw_list.h"
#include "platform/scene/roster.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"

namespace {

constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1};
constexpr Color kGreyedTint{0.72f, 0.72f, 0.72f, 1};

void ShowStateOf(const Control& control, Painter& painter) {
  if (!control.interactable) painter.tint = painter.tint * kGreyedTint;
  if (!control.IsPressed()) return;
  painter.tint = painter.tint * kPressedTint;
  // Keeps the centre in place while scaling: with the centre at 10 and scale 0.9, the shift is 1
  // and 10 * 0.9 + 1 is 10 again.
  const Vec3 shift(painter.place.Center() * (1 - control.pressedScale), 0);
  painter.place.matrix = glm::scale(glm::translate(painter.place.matrix, shift), Vec3(control.pressedScale));
}

// Takes the painter by value, so a control's tint and scale reach its own graphics and its
// descendants but not its siblings.
void PaintFamily(const SceneObject& object, Painter painter) {
  const Mat4& matrix = painter.place.matrix;
  // An axis scaled to nothing leaves no area to paint, here or in the children.
  if (Vec3(matrix[0]) == kZero || Vec3(matrix[1]) == kZero) return;

  if (const Ref<Control> control = object.Get<Control>()) ShowStateOf(*control, painter);
  for (const Ref<Component>& component : object.Components()) {
    const Ref<Graphic> graphic = component.As<Graphic>();
    if (graphic && graphic->IsLive()) graphic->Paint(painter);
  }
  for (const Transform* child : object.transform().Children()) {
    if (!ui::ShowsWithParent(child->object())) continue;
    Painter childPainter = painter;
    childPainter.place = ui::PlaceWithin(painter.place, child->object());
    PaintFamily(child->object(), childPainter);
  }
}

}  // namespace

std::vector<Canvas*> Canvas::BackToFront() {
  std::vector<Canvas*> canvases;
  Roster<Canvas>::ForEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
  // A stable sort, so canvases equal in space and order keep their roster order instead of
  // swapping between calls.
  std::ranges::stable_sort(canvases, {},
                           [](const Canvas* canvas) { return std::tuple(canvas->space, canvas->sortOrder); });
  return canvases;
}

Placement Canvas::Place() const {
  if (space != FlatSpace::Screen) {
    return {.matrix = transform().Matrix(), .min = -worldSize / 2.f, .size = worldSize, .isInWorld = true};
  }
  // A minimised window has no pixels, but the layout must stay finite.
  const Vec2 screen = glm::max(Device::Current().screenSize, 1.f);
  // The smaller ratio makes the whole reference area fit. A screen 2 times its width and 3 times
  // its height gets 2 pixels a unit, and a canvas of the reference width and 1.5 times its height.
  const float pixelsPerUnit = std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
  const Vec2 size = screen / pixelsPerUnit;
  const Mat4 centered = glm::translate(Mat4(1), Vec3(screen / 2.f, 0));
  return {.matrix = glm::scale(centered, Vec3(pixelsPerUnit)), .min = -size / 2.f, .size = size};
}

void Canvas::Draw(DrawList& list) {
  PaintFamily(object(), {.flats = &list.flats, .space = space, .place = Place()});
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  Roster<Canvas>::Join(*this);
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  Roster<Canvas>::Leave(*this);
}

namespace ui {

bool ShowsWithParent(const SceneObject& object) {
  // A nested canvas is left out because it is in the roster itself and would otherwise be painted
  // twice. Asking for the object's own active flag is enough, as the walk stops at an inactive
  // parent.
  return object.IsActiveSelf() && !object.Get<Canvas>();
}

}  // namespace ui
