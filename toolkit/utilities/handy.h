#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/random.h"
#include "platform/math/color.h"
#include "platform/routine/routine.h"
#include "platform/scene/scenes.h"

class Rigidbody;

/// Odds and ends for scripts.
namespace Handy {

/// Pads with default elements or cuts off the end; a negative size empties the list.
template <class T>
void Resize(std::vector<T>& list, int newSize) {
  list.resize(std::max(newSize, 0));
}

template <class T>
void Shuffle(std::vector<T>& list) {
  std::vector<T> unused = std::exchange(list, {});
  while (!unused.empty()) {
    const auto picked = unused.begin() + rng::Integer(0, static_cast<int>(unused.size()));
    list.push_back(std::move(*picked));
    unused.erase(picked);
  }
}

/// The element at `i`; outside the list, an error and a default one.
template <class T>
T SafeIndex(const std::vector<T>& list, int i) {
  if (i >= 0 && i < std::ssize(list)) return list[i];
  console::Error("Index out of bounds! Default is returned");
  return T{};
}

/// The first `T`, which may be an interface, on any active object; empty when there is none.
template <class T>
Ref<T> GetFirstImplementationOfType() {
  return scenes::Find<T>();
}

/// The list that `GetAllOfType` fills.
std::vector<Ref<Component>>& trlist();

/// The `T` of each descendant, depth first, after that of `root` if `getRoot`. The next call reuses the list.
template <class T>
std::vector<Ref<Component>>& GetAllOfType(const Transform& root, bool getRoot) {
  trlist().clear();
  for (const SceneObject* member : root.object().Family()) {
    const Ref<T> found = getRoot || member != &root.object() ? member->Get<T>() : Ref<T>();
    if (found) trlist().push_back(found.template As<Component>());
  }
  return trlist();
}

/// A layer that does not exist logs an error and changes nothing.
void SetLayer(SceneObject& object, int layer, bool includeChildren);
void SetLayer(SceneObject& object, std::string_view layerName, bool includeChildren);

/// A `Duplicate` of `sample`'s object, or with `isEmpty` a bare object of that name, placed under `nuparent`
/// at `sample`'s local position and rotation.
Ref<Transform> Duplicate_WithLocalVals(const Transform& sample, Ref<Transform> nuparent, bool isEmpty);
/// Moves `target` under `nuparent`, keeping its local position and rotation.
void SetParent_WithSameLocals(Transform& target, Ref<Transform> nuparent);
/// Moves `target` under `nuparent`, to the local position and rotation of `sample`.
void SetParentWithLocalsLikeAnother(Transform& target, Ref<Transform> nuparent, const Transform& sample);

/// Spins a body about x by its speed along z, and about z by its speed along x.
void SetHorizontalSpinByVelocity(Rigidbody& body, float mult);

/// Waits for as long as `ShouldWait` holds, then `delay` seconds of game time, then calls `act`.
Routine Act(std::function<void()> act, float delay, std::function<bool()> ShouldWait = {});
/// Runs `Act` on `mono`, unless that is gone or its object inactive.
void DoAfter(Ref<Component> mono, std::function<void()> act, float delay,
             std::function<bool()> ShouldWait = {});

/// `baseValue`, off by a random share of up to `deviationFraction` either way.
float Deviate(float baseValue, float deviationFraction);

/// Says nothing in a running game.
inline void LogOnce(std::string_view /*message*/) {}

// Level sectors for `DebugDraw`, `angle` degrees wide and made of 1 to 100 triangles.

void DrawArcYaxis(Vec3 position, Vec3 direction, float radius, float angle, int divisions, Color borderColor,
                  Color fillColor);
void DrawDiscYaxis(Vec3 position, float radius, int divisions, Color borderColor, Color fillColor);
/// What a transform sees ahead of it.
void DrawSight(float angle, float range, int divisions, const Transform& thisTransform, Color color);

}  // namespace Handy
