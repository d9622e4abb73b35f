#pragma once

#include <vector>

#include "platform/navigation/nav_mesh_settings.h"
#include "platform/render/geometry/mesh.h"

namespace navigation {

/// The walkable surface of `geometry` as one Detour tile. Throws when there is none.
std::vector<unsigned char> Bake(const Mesh& geometry, const NavMeshSettings& settings);

}  // namespace navigation
