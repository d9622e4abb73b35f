#pragma once

#include <memory>
#include <utility>

#include "platform/render/drawables/drawable.h"
#include "platform/render/geometry/mesh.h"

class Texture;

/// Shows a mesh at its object's transform.
class MeshRenderer final : public Drawable {
 public:
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh = {}) : mesh(std::move(mesh)) {}

  std::shared_ptr<Mesh> mesh;
  Color color;              ///< Multiplies the mesh's colours. An opacity below 1 makes it see-through.
  Color emission = kBlack;  ///< Added after lighting.
  std::shared_ptr<const Texture> texture;
  bool unlit = false;  ///< Shows its colours as they are, without light or shadow.

  /// Only closed, opaque, untextured shapes cast one. Ground needs none, and draws faster without.
  bool castsShadow = true;

  void Draw(DrawList& list) override;
};
