#pragma once

#include <vector>

#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/shadow_map.h"

namespace gl {

/// Draws the sky and the meshes, with their light, shadows and haze.
class WorldPass {
 public:
  explicit WorldPass(TextureCache& textures);

  /// Clears `framebuffer` and draws into it. It stays bound, with blending on and depths read-only.
  void Draw(const DrawList& list, GLuint framebuffer, glm::ivec2 size);

  int MeshCount() const { return _meshes.Count(); }

 private:
  /// From near to far.
  std::vector<ReadyMesh> Prepare(const DrawList& list);
  void SetLight(Program& program, const DrawList& list);
  void DrawMesh(const ReadyMesh& ready, const Mat4& worldToClip);
  void DrawSky(const DrawList& list);

  TextureCache& _textures;
  GpuCache<Mesh, GpuMesh> _meshes;
  ShadowMap _shadows;
  Program _plain;
  Program _textured;
  Program _sky;
};

}  // namespace gl
