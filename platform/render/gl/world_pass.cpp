/*
 * Renders the three-dimensional part of a frame in an order that depth testing and blending rely
 * on. `Prepare` sorts the drawable meshes by distance, the shadow map is drawn from them, and then
 * come opaque meshes, sky and see-through meshes. Both mesh programs get the frame's light once,
 * after the shadow map has been aimed, and `DrawMesh` adds what differs for each mesh.
 */
#include "platform/render/gl/world_pass.h"

#include <algorithm>
#include <ranges>

namespace gl {
namespace {

// Unit 0 is left to a mesh's own picture, since the `picture` sampler is never set and so stays at
// 0.
constexpr int kShadowUnit = 1;

// Drawing may run in software, so all that can be is worked out for each vertex and not for each pixel.
constexpr const char* kMeshVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

uniform mat4 toWorld, worldToClip, worldToShadow;
uniform mat3 normalToWorld;
uniform vec4 tint, ambientSky, ambientGround;
uniform vec3 toSun, eye, eyeForward;
uniform vec2 hazeRange;
uniform float shadowTexel, unlit;

out vec4 surface;
out vec4 ambientAndHaze;
out vec4 shadowPointAndSun;
#ifdef TEXTURED
out vec2 texturePoint;
#endif

void main() {
  vec4 world = toWorld * position;
  vec3 facing = normalize(normalToWorld * normal);
  gl_Position = worldToClip * world;
  surface = color * tint;

  // A little light from the eye rounds the forms that stand in shade.
  vec3 ambient = mix(ambientGround.rgb, ambientSky.rgb, facing.y * 0.5 + 0.5) +
                 0.1 * max(-dot(facing, eyeForward), 0.0) * (1.0 - abs(facing.y));
  float haze = (dot(world.xyz - eye, eyeForward) - hazeRange.x) / (hazeRange.y - hazeRange.x);
  ambientAndHaze = vec4(mix(ambient, vec3(1.0), unlit), haze);

  // Lifting a surface keeps it out of its own shadow. Floors are left down, so that shadows meet the feet.
  float lift = facing.y > 0.999 ? 0.3 : 2.2;
  vec4 lifted = world + vec4(facing * shadowTexel * lift, 0.0);
  shadowPointAndSun = vec4((worldToShadow * lifted).xyz, dot(facing, toSun) * (1.0 - unlit));
#ifdef TEXTURED
  texturePoint = uv;
#endif
})";

// `beyondMap` fades shadows out near the edge of the map: it is 0 up to 0.875 of the way and 1 at
// the edge. The sunlight curve starts at a cosine of about 0.11; a cosine of 0.5 becomes 0.44 and
// then 0.44 * 1.56, about 0.69.
constexpr const char* kMeshFragmentShader = R"(
uniform highp sampler2DShadow shadows;
uniform vec4 sunColor, horizon, emission;

in vec4 surface;
in vec4 ambientAndHaze;
in vec4 shadowPointAndSun;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 texturePoint;
#endif
out vec4 pixel;

// Four filtered looks around the point soften the steps of the map's texels.
float Unshadowed(vec3 point) {
  vec3 step = vec3(0.5, -0.5, 0.0) / float(textureSize(shadows, 0).x);
  return 0.25 * (textureLod(shadows, point + step.xxz, 0.0) + textureLod(shadows, point + step.xyz, 0.0) +
                 textureLod(shadows, point + step.yxz, 0.0) + textureLod(shadows, point + step.yyz, 0.0));
}

void main() {
  vec4 paint = surface;
#ifdef TEXTURED
  paint *= texture(picture, texturePoint);
#endif
  vec3 point = shadowPointAndSun.xyz;
  float beyondMap = clamp(max(max(abs(point.x), abs(point.y)), point.z) * 8.0 - 7.0, 0.0, 1.0);
  float unshadowed = max(Unshadowed(point * 0.5 + 0.5), beyondMap);

  // The sun's light comes on quickly and levels off, like paint on a toy.
  float sun = clamp(shadowPointAndSun.w * 1.12 - 0.12, 0.0, 1.0);
  sun *= (2.0 - sun) * unshadowed;

  vec3 lit = min(paint.rgb * (ambientAndHaze.rgb + sunColor.rgb * sun) + emission.rgb, 1.0);
  float haze = clamp(ambientAndHaze.a, 0.0, 1.0);
  pixel = vec4(mix(lit, horizon.rgb, haze * (2.0 - haze)), paint.a);
})";

// The sky is purely `skyTop` once the way's upward part reaches 1 / 1.9, about 0.53, and purely
// `horizon` at eye level and below. At 0.25 the height is 0.525, and its square leaves about 28%
// of the horizon's colour.
constexpr const char* kSkyShader = R"(
uniform mat3 screenToWay;
uniform vec4 skyTop, horizon;
in vec2 screen;
out vec4 pixel;

void main() {
  float height = 1.0 - clamp(normalize(screenToWay * vec3(screen, 1.0)).y * 1.9, 0.0, 1.0);
  pixel = vec4(mix(skyTop.rgb, horizon.rgb, height * height), 1.0);
})";

}  // namespace

WorldPass::WorldPass(TextureCache& textures)
    : _textures(textures),
      _plain(kMeshVertexShader, kMeshFragmentShader),
      _textured(kMeshVertexShader, kMeshFragmentShader, "#define TEXTURED\n"),
      _sky(kWholeScreenShader, kSkyShader) {}

void WorldPass::Draw(const DrawList& list, GLuint framebuffer, glm::ivec2 size) {
  const std::vector<ReadyMesh> meshes = Prepare(list);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // The sky lies exactly at the far plane, where the cleared depth is too, so a plain less-than
  // test would reject it.
  glDepthFunc(GL_LEQUAL);
  // Clearing depths obeys this mask, which the previous frame left off.
  glDepthMask(GL_TRUE);
  _shadows.Draw(list, meshes);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The shadow map stays on its own unit for the whole pass. Unit 0 is made active again, because
  // `DrawMesh` binds textures to the active unit.
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  _shadows.Bind();
  glActiveTexture(GL_TEXTURE0);
  SetLight(_plain, list);
  SetLight(_textured, list);

  const Mat4 worldToClip = list.view.WorldToClip();
  // Near meshes go first, so the depth test can reject the pixels they hide in those behind.
  for (const ReadyMesh& ready : meshes) {
    if (!ready.IsSeeThrough()) DrawMesh(ready, worldToClip);
  }
  glDepthMask(GL_FALSE);
  // Drawn after the opaque meshes, the sky fills only the pixels they left open. It must come
  // before the see-through meshes, which blend with it.
  DrawSky(list);

  glEnable(GL_BLEND);
  // Colours blend by opacity, while the target's own alpha stays as the opaque meshes and the sky
  // left it.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  // Blending needs the far meshes first, so the sorted list is walked backwards.
  for (const ReadyMesh& ready : meshes | std::views::reverse) {
    if (ready.IsSeeThrough()) DrawMesh(ready, worldToClip);
  }
  glDisable(GL_CULL_FACE);
}

// The result points into `list.meshes` and at cached meshes, so it serves for this frame only.
std::vector<ReadyMesh> WorldPass::Prepare(const DrawList& list) {
  _meshes.DropUnused();
  std::vector<ReadyMesh> meshes;
  for (const MeshDraw& draw : list.meshes) {
    if (!draw.mesh || draw.mesh->indices.empty() || draw.color.a <= 0) continue;
    const GpuMesh& mesh = _meshes.Get(draw.mesh, draw.mesh->revision);
    const Vec3 middle = draw.matrix * Vec4(mesh.Bounds().Middle(), 1);
    // A matrix with infinities or NaN is dropped here, as a NaN distance would break the ordering
    // that the sort needs.
    if (IsFinite(middle)) meshes.push_back({&draw, &mesh, glm::distance(middle, list.view.position)});
  }
  std::ranges::stable_sort(meshes,
                           [](auto& first, auto& second) { return first.distance < second.distance; });
  return meshes;
}

// Call this after `_shadows.Draw`, which works out the shadow matrix and texel size for the frame.
// The haze range is kept at least one metre long, so the shader never divides by zero: a start and
// end of 50 become 50 and 51.
void WorldPass::SetLight(Program& program, const DrawList& list) {
  const Atmosphere& air = list.atmosphere;
  program.Use()
      .Set("worldToClip", list.view.WorldToClip())
      .Set("eye", list.view.position)
      .Set("eyeForward", list.view.rotation * kForward)
      .Set("shadows", kShadowUnit)
      .Set("worldToShadow", _shadows.WorldToClip())
      .Set("shadowTexel", _shadows.TexelSize())
      .Set("toSun", -Normalized(air.sunDirection, kDown))
      .Set("sunColor", air.sunColor)
      .Set("ambientSky", air.ambientSky)
      .Set("ambientGround", air.ambientGround)
      .Set("horizon", air.horizon)
      .Set("hazeRange", Vec2(air.hazeStart, std::max(air.hazeEnd, air.hazeStart + 1)));
}

void WorldPass::DrawMesh(const ReadyMesh& ready, const Mat4& worldToClip) {
  const MeshDraw& draw = *ready.draw;
  const Mat4 toClip = worldToClip * draw.matrix;
  if (!ready.mesh->Bounds().MayShow(toClip)) return;

  // The cofactors turn normals as the inverse transpose would, and exist for a flattened mesh too.
  const glm::mat3 axes(draw.matrix);
  // For a scale of (2, 1, 1) the cofactors are (1, 2, 2), which is the inverse (0.5, 1, 1) times
  // the determinant 2; the shader normalises the length away. For (1, 0, 1) they are (0, 1, 0), so
  // the upward normal survives.
  const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                            glm::cross(axes[0], axes[1]));
  // A mirroring matrix has a negative determinant, which flips both the sign of the cofactors and
  // the winding of the triangles. A scale of (-1, 1, 1) gives cofactors (1, -1, -1), and negating
  // them restores the right normals.
  const bool isMirrored = glm::determinant(axes) < 0;
  if (draw.texture) _textures.Get(draw.texture, draw.texture->Revision()).Bind();
  (draw.texture ? _textured : _plain)
      .Use()
      .Set("toWorld", draw.matrix)
      .Set("normalToWorld", isMirrored ? -cofactors : cofactors)
      .Set("tint", draw.color)
      .Set("emission", draw.emission)
      .Set("unlit", draw.unlit ? 1.f : 0.f);
  glFrontFace(isMirrored ? GL_CCW : GL_CW);
  ready.mesh->Draw(toClip);
}

void WorldPass::DrawSky(const DrawList& list) {
  // An orthographic view looks one way only; it is given the sky of an ordinary lens.
  const Vec2 spread = (list.view.orthographic ? View{} : list.view).HalfSizeAt(1);
  const glm::mat3 axes = glm::mat3_cast(list.view.rotation);
  // The columns are right, up and forward, so screen point (1, 0) becomes forward plus `spread.x`
  // to the right: the way through the right edge. The eye's position plays no part.
  _sky.Use()
      .Set("screenToWay", glm::mat3(axes[0] * spread.x, axes[1] * spread.y, axes[2]))
      .Set("skyTop", list.atmosphere.skyTop)
      .Set("horizon", list.atmosphere.horizon);
  // The triangle runs (-1, -1), (3, -1), (-1, 3), which is counter-clockwise, and culling is still
  // on.
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace gl
