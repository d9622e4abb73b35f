#include "platform/render/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace gl {
namespace {

constexpr int kSize = 1536;

/// Metres towards the sun, and away from it, within which things cast and take shadows.
constexpr float kDepthReach = 60;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
uniform mat4 toClip;
void main() { gl_Position = toClip * position; })";

}  // namespace

ShadowMap::ShadowMap() : _program(kVertexShader, "void main() {}") {
  BindAndFilter(_depths);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths, 0);
}

void ShadowMap::Draw(const DrawList& list, std::span<const ReadyMesh> meshes) {
  Aim(list.view, list.atmosphere);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, kSize, kSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  if (list.atmosphere.shadowDistance <= 0) return;

  // Only the faces that are turned away from the sun are drawn, so a lit face cannot shadow itself.
  glCullFace(GL_FRONT);
  _program.Use();
  for (const ReadyMesh& ready : meshes) {
    const Mat4 toClip = _worldToClip * ready.draw->matrix;
    if (!ready.draw->castsShadow || ready.IsSeeThrough() || !ready.mesh->Bounds().MayShow(toClip)) continue;
    _program.Set("toClip", toClip);
    glFrontFace(glm::determinant(glm::mat3(ready.draw->matrix)) < 0 ? GL_CCW : GL_CW);
    ready.mesh->Draw(toClip);
  }
  glCullFace(GL_BACK);
}

void ShadowMap::Aim(const View& view, const Atmosphere& atmosphere) {
  const float radius = std::max(atmosphere.shadowDistance, 1.f) / 2;
  _texelSize = 2 * radius / kSize;
  const Quat toSunSpace = glm::conjugate(LookRotation(Normalized(atmosphere.sunDirection, kDown)));
  const Vec3 ahead = toSunSpace * (view.position + view.rotation * kForward * radius * 0.9f);
  // The map keeps its size and moves by whole texels, so shadows stay still while the camera moves.
  const Vec3 middle = glm::round(ahead / _texelSize) * _texelSize;
  _worldToClip = glm::orthoLH_NO(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                                 middle.z - kDepthReach, middle.z + kDepthReach) *
                 glm::mat4_cast(toSunSpace);
}

}  // namespace gl
