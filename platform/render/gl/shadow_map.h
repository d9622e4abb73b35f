#pragma once

#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/program.h"

namespace gl {

/// A mesh of the frame's list, ready to draw.
struct ReadyMesh {
  const MeshDraw* draw;
  const GpuMesh* mesh;
  float distance;  ///< From the eye to its middle.

  bool IsSeeThrough() const { return IsTranslucent(draw->color) || mesh->IsSeeThrough() || draw->texture; }
};

/// What the sun sees of the space just ahead of the camera, as depths.
class ShadowMap {
 public:
  ShadowMap();

  /// Leaves its own framebuffer bound.
  void Draw(const DrawList& list, std::span<const ReadyMesh> meshes);

  /// From the world to the cube from -1 to 1 that was last drawn.
  const Mat4& WorldToClip() const { return _worldToClip; }

  /// In metres.
  float TexelSize() const { return _texelSize; }

  void Bind() const { glBindTexture(GL_TEXTURE_2D, _depths); }

 private:
  void Aim(const View& view, const Atmosphere& atmosphere);

  Program _program;
  TextureObject _depths;
  Framebuffer _framebuffer;
  Mat4 _worldToClip{1};
  float _texelSize = 0;
};

}  // namespace gl
