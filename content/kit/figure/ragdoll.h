#pragma once

#include <vector>

#include "content/kit/figure/look.h"
#include "platform/physics/collider.h"

namespace kit {

/// Gives the bones of a figure at rest their colliders, kinematic bodies and joints. The result is in the
/// order of `Figure::colliders`.
std::vector<Ref<Collider>> AddRagdoll(const PerBone<Ref<Transform>>& bones, const Look& look);

}  // namespace kit
