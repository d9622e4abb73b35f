#pragma once

#include <memory>
#include <vector>

#include "platform/render/atmosphere.h"
#include "platform/render/flat_draw.h"
#include "platform/render/geometry/mesh.h"
#include "platform/render/texture.h"
#include "platform/render/view.h"

/// One mesh at one place in the world.
struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  Mat4 matrix{1};
  Color color;              ///< Multiplies the mesh's colours. Any opacity below 1 here or there shows.
  Color emission = kBlack;  ///< Added after lighting.
  std::shared_ptr<const Texture> texture;
  bool unlit = false;
  bool castsShadow = true;  ///< See-through meshes never do.
};

/// All that one frame shows, as plain data.
struct DrawList {
  View view;
  Atmosphere atmosphere;
  std::vector<MeshDraw> meshes;
  std::vector<FlatDraw> flats;
};
