#pragma once

#include "platform/scene/scene_object.h"

namespace kit {

/// Flattens a springy prop towards its origin, and lets it wobble back into shape.
void Squash(SceneObject& prop);

}  // namespace kit
