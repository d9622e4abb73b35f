/*
 * Finds the control under the pointer and carries a press from going down to its click.
 * `ui::RoutePointer` keeps the held control in a `Grip` shared through the engine state, which
 * `Control::IsPressed` reads. `ui::ControlAt` searches from front to back, the reverse of the
 * drawing order, and the first object that catches the pointer ends the search. A control is then
 * looked for from that object upwards.
 */
#include "platform/ui/control.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/engine/console.h"
#include "platform/engine/engine_state.h"
#include "platform/engine/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"

namespace {

/// The control that the pointer came down on, for as long as it is held.
struct Grip {
  Ref<Control> control;
  bool isOverControl = false;
};

// A graphic decides by its flag, while a control catches the pointer even without a graphic.
bool CatchesPointer(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const Ref<Component>& component) {
    const Ref<Graphic> graphic = component.As<Graphic>();
    return (graphic ? graphic->catchesPointer : bool(component.As<Control>())) && component->IsLive();
  });
}

/// The topmost of `object` and its descendants that catches the pointer at `pixel`, or null.
const SceneObject* CatcherAt(Vec2 pixel, const SceneObject& object, const Placement& place) {
  // Children come before the object itself because they are drawn over it. They are tried even
  // when `pixel` is outside the parent, since a child may stick out of it.
  for (const Transform* transform : object.transform().Children() | std::views::reverse) {
    const SceneObject& child = transform->object();
    if (!ui::ShowsWithParent(child)) continue;
    if (const SceneObject* found = CatcherAt(pixel, child, ui::PlaceWithin(place, child))) return found;
  }
  return CatchesPointer(object) && place.OnScreen().Contains(pixel) ? &object : nullptr;
}

Ref<Control> NearestLiveControl(const SceneObject& object) {
  const Ref<Control> own = object.Get<Control>();
  if (own && own->IsLive()) return own;
  const Ref<Transform> parent = object.transform().Parent();
  return parent ? NearestLiveControl(parent->object()) : nullptr;
}

/// A touch that the system has taken away ends like any other, but is no click.
bool WasCanceled() {
  return std::ranges::any_of(
      input::Touches(), [](const input::Touch& touch) { return touch.phase == input::TouchPhase::Canceled; });
}

}  // namespace

bool Control::IsPressed() const {
  const Grip& grip = EngineState<Grip>();
  return grip.control.Get() == this && grip.isOverControl;
}

ScreenQuad Control::OnScreen() const {
  return ui::Place(object()).OnScreen();
}

namespace ui {

Ref<Control> ControlAt(Vec2 pixel) {
  const std::vector<Canvas*> canvases = Canvas::BackToFront();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    const SceneObject* catcher = CatcherAt(pixel, canvas->object(), canvas->Place());
    if (!catcher) continue;
    const Ref<Control> control = NearestLiveControl(*catcher);
    // A greyed control gives null here instead of letting the search go on to a canvas further
    // back.
    return control && control->IsUsable() ? control : nullptr;
  }
  return {};
}

void RoutePointer() {
  Grip& grip = EngineState<Grip>();
  const Vec2 pixel = input::PointerPosition();
  if (input::PointerPressed()) grip.control = ControlAt(pixel);
  // A control that is destroyed, switched off or greyed while held loses the grip, so no click
  // follows.
  if (grip.control && !grip.control->IsUsable()) grip = {};
  if (!grip.control) return;

  grip.isOverControl = ControlAt(pixel) == grip.control;
  console::Guarded([&] {
    if (input::PointerHeld()) return grip.control->OnPointerHeld(pixel);
    // The grip is emptied before the click runs, so `IsPressed` is already false inside `OnClick`.
    const Grip released = std::exchange(grip, {});
    if (released.isOverControl && !WasCanceled()) released.control->OnClick();
  });
}

}  // namespace ui
