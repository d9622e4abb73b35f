/*
 * Helpers for scripts, most of them thin: variants pass their arguments on to one function that
 * does the work. The parenting functions meet in `SetParentWithLocalsLikeAnother`, the layer
 * functions in the overload that takes a number, and the shapes in `DrawArcYaxis`. `DoAfter` is
 * the way to start the `Act` routine on a component. The list behind `trlist` is shared by its
 * callers and outlasts each call.
 */
#include "toolkit/utilities/handy.h"

#include "platform/physics/rigidbody.h"
#include "platform/render/drawables/debug_draw.h"
#include "platform/scene/layers.h"
#include "toolkit/utilities/duplicate.h"

namespace Handy {
namespace {

constexpr int kMostDivisions = 100;

/// A fan whose first vertex is the centre.
Mesh Sector(Vec3 center, Vec3 spoke, float angle, std::uint32_t divisions) {
  Mesh sector{.positions = {center}};
  for (std::uint32_t k = 0; k <= divisions; ++k) {
    // Spreads the spokes evenly around the given one: 90 degrees in 3 divisions puts them at -45,
    // -15, 15 and 45.
    sector.positions.push_back(center + AngleAxis(angle * k / divisions - angle / 2, kUp) * spoke);
    // Each spoke but the last opens a triangle with the next, so 3 divisions give 0-1-2, 0-2-3 and
    // 0-3-4.
    if (k < divisions) sector.indices.insert(sector.indices.end(), {0, k + 1, k + 2});
  }
  sector.normals.assign(sector.positions.size(), kUp);
  return sector;
}

}  // namespace

std::vector<Ref<Component>>& trlist() {
  // A type of its own keeps this list apart from any other `EngineState` of component references.
  struct SharedList : std::vector<Ref<Component>> {};
  return EngineState<SharedList>();
}

void SetLayer(SceneObject& object, int layer, bool includeChildren) {
  if (layers::MaskOf(layer) == 0) {
    console::Error("\"{}\" cannot go to an unknown layer", object.name);
    return;
  }
  for (SceneObject* member : includeChildren ? object.Family() : std::vector{&object}) member->layer = layer;
}

void SetLayer(SceneObject& object, std::string_view layerName, bool includeChildren) {
  SetLayer(object, layers::Find(layerName), includeChildren);
}

Ref<Transform> Duplicate_WithLocalVals(const Transform& sample, Ref<Transform> nuparent, bool isEmpty) {
  const Ref<SceneObject> copy =
      isEmpty ? SceneObject::Create(sample.object().name) : Duplicate(sample.object());
  SetParentWithLocalsLikeAnother(copy->transform(), nuparent, sample);
  return copy->transform();
}

void SetParent_WithSameLocals(Transform& target, Ref<Transform> nuparent) {
  SetParentWithLocalsLikeAnother(target, nuparent, target);
}

void SetParentWithLocalsLikeAnother(Transform& target, Ref<Transform> nuparent, const Transform& sample) {
  // Read before the move, because `sample` may be `target` itself, whose local values a new parent
  // can change.
  const Vec3 position = sample.LocalPosition();
  const Quat rotation = sample.LocalRotation();
  target.SetParent(nuparent);
  target.SetLocalPosition(position);
  target.SetLocalRotation(rotation);
}

void SetHorizontalSpinByVelocity(Rigidbody& body, float mult) {
  // The spin about y is kept. A velocity of (2, 0, 3) with a `mult` of 0.5 gives 1.5 about x and 1
  // about z.
  body.SetAngularVelocity({body.Velocity().z * mult, body.AngularVelocity().y, body.Velocity().x * mult});
}

// Takes its arguments by value, so that the routine owns them while it is suspended; references
// could dangle by the time it resumes.
Routine Act(std::function<void()> act, float delay, std::function<bool()> ShouldWait) {
  while (ShouldWait && ShouldWait()) co_await NextFrame();
  co_await Seconds(delay);
  if (act) act();
}

void DoAfter(Ref<Component> mono, std::function<void()> act, float delay, std::function<bool()> ShouldWait) {
  if (mono && mono->object().IsActive()) {
    mono->StartRoutine(Act(std::move(act), delay, std::move(ShouldWait)));
  }
}

float Deviate(float baseValue, float deviationFraction) {
  // A base of 10 with a fraction of 0.2 gives something from 8 to 12.
  return baseValue * (1 + rng::Range(-deviationFraction, deviationFraction));
}

void DrawArcYaxis(Vec3 position, Vec3 direction, float radius, float angle, int divisions, Color borderColor,
                  Color fillColor) {
  // At least one division, since `Sector` divides by the number and takes it unsigned, where a
  // negative one would become huge. `direction` should have length 1, or the radius is scaled by
  // it.
  const Mesh sector = Sector(position, direction * radius, angle, std::clamp(divisions, 1, kMostDivisions));
  // Position 0 is the centre, so the border joins rim points only, from 1-2 onwards, and leaves
  // the two straight edges undrawn.
  for (std::size_t end = 2; end < sector.positions.size(); ++end) {
    DebugDraw::Current().line.Raise(sector.positions[end - 1], sector.positions[end], borderColor);
  }
  DebugDraw::Current().filledMesh.Raise(sector, fillColor);
}

void DrawDiscYaxis(Vec3 position, float radius, int divisions, Color borderColor, Color fillColor) {
  // Over 360 degrees the first and last spokes meet at the back, which closes the rim.
  DrawArcYaxis(position, kForward, radius, 360, divisions, borderColor, fillColor);
}

void DrawSight(float angle, float range, int divisions, const Transform& thisTransform, Color color) {
  DrawArcYaxis(thisTransform.Position(), thisTransform.Forward(), range, angle, divisions, kClear, color);
}

}  // namespace Handy
