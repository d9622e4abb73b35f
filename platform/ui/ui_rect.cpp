/*
 * Works out where an object lies by climbing to the nearest canvas, then applying each rectangle
 * and transform on the way back down.
 */
#include "platform/ui/ui_rect.h"

#include "platform/ui/canvas.h"

void UiRect::SetPosition(Vec2 position) {
  transform().SetLocalPosition({position, transform().LocalPosition().z});
}

ScreenQuad UiRect::OnScreen() const {
  return ui::Place(object()).OnScreen();
}

namespace ui {

Placement PlaceWithin(const Placement& parent, const SceneObject& object) {
  Placement place = parent;
  Vec2 origin(0);
  if (const Ref<UiRect> rect = object.Get<UiRect>()) {
    // On a stretched axis the pivot also picks the point between the two anchors.
    origin = parent.At(glm::mix(rect->anchor.min, rect->anchor.max, rect->pivot));
    // Anchors 0 and 1 in a parent 400 wide, with a size of -20, give 380.
    place.size = parent.size * (rect->anchor.max - rect->anchor.min) + rect->size;
    // Puts the pivot at the plane's origin, so that the rotation and scale below act about it.
    place.min = -place.size * rect->pivot;
  }
  const Transform& local = object.transform();
  const Mat4 moved = glm::translate(parent.matrix, Vec3(origin, 0) + local.LocalPosition());
  place.matrix = glm::scale(moved * glm::mat4_cast(local.LocalRotation()), local.LocalScale());
  return place;
}

Placement Place(const SceneObject& object) {
  if (const Ref<Canvas> canvas = object.Get<Canvas>()) return canvas->Place();
  const Ref<Transform> parent = object.transform().Parent();
  // The zero matrix stays zero through every child, so all corners fall on one point.
  return parent ? PlaceWithin(Place(parent->object()), object) : Placement{.matrix = Mat4(0)};
}

}  // namespace ui
