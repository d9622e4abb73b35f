#pragma once

#include "platform/render/geometry/mesh_builder.h"
#include "platform/scene/scene.h"

namespace kit {

/// The camera with its operator, a lamp and the director's chair, in a group 4 m wide at `at` that faces
/// `subject`. Every stunt is being filmed, so every set has them somewhere out of the way.
void FilmCrew(Scene& scene, Vec3 at, Vec3 subject);

}  // namespace kit
