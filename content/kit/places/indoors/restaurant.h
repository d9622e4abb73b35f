#pragma once

#include "content/kit/figure/figure.h"
#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A grand dining room, 40 m along x and 17 m across, with a clear aisle along each axis through `middle`.
void Restaurant(Scene& scene, Vec3 middle);
Atmosphere Candlelight();

inline constexpr float kDiningTableHeight = 0.7f;

/// A round table, 1.2 m across, under a cloth that reaches the floor. It is solid, and its top is bare.
Ref<SceneObject> DiningTable(Scene& scene, Vec3 at);
/// Seats `look` on a chair at `at`, facing `heading` degrees. The guest claps on "Celebrate".
Figure DinnerGuest(Scene& scene, const Look& look, Vec3 at, float heading);

}  // namespace kit::places
