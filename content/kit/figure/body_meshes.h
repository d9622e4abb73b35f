#pragma once

#include <memory>

#include "content/kit/figure/look.h"
#include "platform/render/geometry/mesh.h"

namespace kit {

/// The mesh that each bone carries, if any. Figures that look alike share them.
PerBone<std::shared_ptr<Mesh>> BodyMeshes(const Look& look);

}  // namespace kit
