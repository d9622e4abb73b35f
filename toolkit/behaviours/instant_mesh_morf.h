#pragma once

#include <memory>

#include "platform/render/geometry/mesh.h"
#include "platform/scene/component.h"

/// Gives the `MeshRenderer` on its object a blend of two meshes with the same number of vertices.
class InstantMeshMorf final : public Component {
 public:
  std::shared_ptr<const Mesh> mesh0;
  std::shared_ptr<const Mesh> mesh1;
  float progress = 0;  ///< From 0, which is `mesh0`, to 1.

  /// Makes a new mesh; the two stay as they are. Logs an error if they do not match.
  void MorfNow();
};
