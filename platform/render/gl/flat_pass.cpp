/*
 * Draws flat pieces one at a time in list order, so later ones blend over earlier ones. `Draw`
 * sets the blending, depth test and vertex input they share, then passes each piece to the
 * `DrawContent` for its kind, which picks a program, sets its uniforms and queues vertices for
 * `Flush`. Shapes and letters are quads whose fragment shaders work out coverage from distances,
 * which lets edges be smoothed to suit the size of a pixel.
 */
#include "platform/render/gl/flat_pass.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/math/scalar.h"

namespace gl {
namespace {

// Every fragment shader here gives a colour that is already multiplied by its opacity.

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 point;
out vec4 paint;

void main() {
  gl_Position = toClip * position;
  point = uv;
  paint = vec4(color.rgb * color.a, color.a);
})";

constexpr const char* kTrianglesShader = R"(
in vec4 paint;
out vec4 pixel;
void main() { pixel = paint; })";

// `point` is the offset from the shape's centre in its own units, and `depth` the distance inward
// from the outline, negative outside. With a half size of (50, 20) and square corners, the point
// (45, 0) gives a `corner` of (-5, -20) and a depth of 5. Dividing by `pixelSize` turns such
// distances into pixels.
constexpr const char* kShapeShader = R"(
uniform vec2 halfSize;
uniform float cornerRadius, borderWidth, softness;
uniform vec4 borderColor;
uniform vec3 firstCut, secondCut;
uniform float eitherCut;
uniform sampler2D picture;
in vec2 point;
in vec4 paint;
out vec4 pixel;

void main() {
  float pixelSize = max(length(vec4(dFdx(point), dFdy(point))) * 0.7071, 1e-9);
  vec2 corner = abs(point) - halfSize + cornerRadius;
  float depth = cornerRadius - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);

  vec4 inner = paint;
#ifdef TEXTURED
  vec4 texel = texture(picture, point / halfSize * 0.5 + 0.5);
  inner *= vec4(texel.rgb * texel.a, texel.a);
#endif
  float border = borderWidth > 0.0 ? clamp((borderWidth - depth) / pixelSize + 0.5, 0.0, 1.0) : 0.0;

  vec2 cuts = vec2(dot(firstCut, vec3(point, 1.0)), dot(secondCut, vec3(point, 1.0)));
  float kept = mix(min(cuts.x, cuts.y), max(cuts.x, cuts.y), eitherCut);
  float edge = 0.5 * max(softness, 1.3 * pixelSize);
  float cover = smoothstep(-edge, edge, depth) * clamp(kept / pixelSize + 0.5, 0.0, 1.0);
  pixel = mix(inner, vec4(borderColor.rgb * borderColor.a, borderColor.a), border) * cover;
})";

// Coverage is one half where the field equals `contour`. The ramp is capped at twice `contour` so
// that a field of 0 gives no ink: in tiny text with a change of 2 per pixel and a contour of 0.5,
// it would otherwise give 0.25, a haze over the whole quad.
constexpr const char* kTextShader = R"(
uniform sampler2D fields;
uniform float contour, valuePerTexel;
uniform vec4 ink;
in vec2 point;
out vec4 pixel;

void main() {
  vec2 texel = point * vec2(textureSize(fields, 0));
  float valuePerPixel = length(vec4(dFdx(texel), dFdy(texel))) * 0.7071 * valuePerTexel;
  float cover = clamp((texture(fields, point).r - contour) / min(valuePerPixel, 2.0 * contour) + 0.5, 0.0, 1.0);
  pixel = vec4(ink.rgb, 1.0) * ink.a * cover;
})";

/// The part of a shape that its fill keeps: where both of two lines, or either, give a positive distance.
struct Cuts {
  Vec3 first{0, 0, 1e9f};
  Vec3 second{0, 0, 1e9f};
  bool either = false;
};

// A cut (a, b, c) keeps the points where a * x + b * y + c is positive. Radial fills run clockwise
// from the top: a quarter from angle 0 keeps x > 0 and y > 0. Beyond one half, either line is
// enough, so three quarters keeps x > 0 or y < 0.
Cuts CutsOf(const FlatFill& fill, Vec2 halfSize) {
  if (fill.amount >= 1) return {};
  const float way = fill.reversed ? -1 : 1;
  if (fill.method == FlatFill::Method::Radial) {
    const auto ahead = [way](float angle) { return way * Vec3(std::cos(angle), -std::sin(angle), 0); };
    const float start = glm::radians(fill.startAngle);
    return {ahead(start), -ahead(start + way * 2 * kPi * fill.amount), fill.amount > 0.5f};
  }
  const Vec2 axis = fill.method == FlatFill::Method::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
  // For a horizontal fill of 0.25 and a half width of 50 this is (-1, 0, -25), which keeps x <
  // -25, the left quarter. Reversed, it keeps x > 25.
  return {.first = {-way * axis, glm::dot(axis, halfSize) * (2 * fill.amount - 1)}};
}

}  // namespace

FlatPass::FlatPass(TextureCache& textures)
    : _textures(textures),
      _shape(kVertexShader, kShapeShader),
      _texturedShape(kVertexShader, kShapeShader, "#define TEXTURED\n"),
      _triangles(kVertexShader, kTrianglesShader),
      _text(kVertexShader, kTextShader) {
  glBindVertexArray(_inputs);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  // Only x and y are supplied; OpenGL fills in z = 0 and w = 1 for the shader's `vec4`.
  DescribeInput<Vertex>(0, 2, offsetof(Vertex, position));
  DescribeInput<Vertex>(1, 2, offsetof(Vertex, uv));
  DescribeInput<Vertex>(2, 4, offsetof(Vertex, color));
}

void FlatPass::Draw(const DrawList& list, FlatSpace space) {
  const Vec2 screen = list.view.screenSize;
  // On the screen, depth is dropped: a piece that is turned or set back is never clipped for it.
  const Mat4 toClip = space == FlatSpace::Screen
                          ? glm::scale(glm::ortho(0.f, screen.x, 0.f, screen.y), {1, 1, 0})
                          : list.view.WorldToClip();
  (space == FlatSpace::World ? glEnable : glDisable)(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Colours come already multiplied by opacity, hence the source factor of one. The framebuffer's
  // own alpha stays as it was.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glBindVertexArray(_inputs);
  // The vertex array does not restore this binding, which `Flush` needs for its upload.
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  for (const FlatDraw& flat : list.flats) {
    if (flat.space != space) continue;
    std::visit([&](const auto& content) { DrawContent(content, toClip * flat.matrix); }, flat.content);
  }
}

void FlatPass::DrawContent(const FlatShape& shape, const Mat4& toClip) {
  const Vec2 half = shape.size / 2.f;
  const float shorter = std::min(half.x, half.y);
  if (!(shorter > 0 && shape.fill.amount > 0)) return;

  const Cuts cuts = CutsOf(shape.fill, half);
  if (shape.texture) _textures.Get(shape.texture, shape.texture->Revision()).Bind();
  (shape.texture ? _texturedShape : _shape)
      .Use()
      .Set("toClip", toClip)
      .Set("halfSize", half)
      .Set("cornerRadius", std::clamp(shape.cornerRadius, 0.f, shorter))
      .Set("borderWidth", shape.borderWidth)
      .Set("borderColor", shape.borderColor)
      .Set("softness", shape.softness)
      .Set("firstCut", cuts.first)
      .Set("secondCut", cuts.second)
      .Set("eitherCut", cuts.either ? 1.f : 0.f);
  // The smooth edge reaches a little beyond the rectangle.
  const Vec2 reach = half + shape.softness / 2 + shorter / 4;
  // The second pair of corners becomes the shader's `point`. A size of 100 by 40 with a softness
  // of 4 gives a `reach` of (57, 27).
  AddQuad(shape.center - reach, shape.center + reach, -reach, reach, shape.color);
  Flush();
}

void FlatPass::DrawContent(const FlatTriangles& triangles, const Mat4& toClip) {
  _triangles.Use().Set("toClip", toClip);
  for (const auto& [position, color] : triangles.vertices) _vertices.push_back({position, {0, 0}, color});
  Flush();
}

void FlatPass::DrawContent(const FlatText& text, const Mat4& toClip) {
  constexpr float kValuePerTexel = 0.5f / font::kFieldReach;
  const float em = text.layout.fontSize;
  if (!(em > 0)) return;

  // `swell` is in ems and lowers the contour, which moves the letters' edges outward. An outline 4
  // wide at a font size of 16 would be 0.25, and is capped at 0.125.
  const auto drawLetters = [&](Color ink, float swell) {
    for (const auto& [glyph, position] : text.layout.glyphs) {
      const GlyphAtlas::Cell& cell = _glyphs.Find(glyph);
      const Vec2 start = text.center + position;
      AddQuad(start + cell.topLeft * em, start + cell.bottomRight * em, cell.uvTopLeft, cell.uvBottomRight,
              ink);
    }
    // `Find` binds the atlas only when it adds a glyph, so another texture may still be bound
    // here.
    _glyphs.Bind();
    _text.Set("ink", ink).Set("contour", 0.5f - swell * font::kFieldEm * kValuePerTexel);
    Flush();
  };
  _text.Use().Set("toClip", toClip).Set("valuePerTexel", kValuePerTexel);
  // All outlines go first, or each would bite into the letter before it.
  if (text.outlineWidth > 0) drawLetters(text.outlineColor, std::min(text.outlineWidth / em, 0.125f));
  drawLetters(text.color, 0);
}

void FlatPass::AddQuad(Vec2 corner, Vec2 opposite, Vec2 cornerUv, Vec2 oppositeUv, Color color) {
  for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    _vertices.push_back({glm::mix(corner, opposite, share), glm::mix(cornerUv, oppositeUv, share), color});
  }
}

// Draws the queue with the program and uniforms set at that moment, then empties it for the next
// piece.
void FlatPass::Flush() {
  glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, _vertices.size());
  _vertices.clear();
}

}  // namespace gl
