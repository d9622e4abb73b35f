#pragma once

#include "platform/render/atmosphere.h"
#include "platform/render/geometry/mesh_builder.h"
#include "platform/scene/scene.h"

namespace kit::places {

inline constexpr Color kGrape = Rgb(0x7b3fb0);

/// Rows of vines on both sides of a lane 7 m wide, which comes along z from a villa at -30.
void Vineyard(Scene& scene);
/// A late afternoon at harvest time, with the sun on whoever comes along +z.
Atmosphere HarvestSun();

/// A solid tub full of grapes, 2.3 m across and 0.65 m high.
Ref<SceneObject> GrapeVat(Scene& scene, Vec3 at);

}  // namespace kit::places
