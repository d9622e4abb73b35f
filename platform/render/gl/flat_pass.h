#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/glyph_atlas.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/program.h"

namespace gl {

/// Draws the flat pieces of interface: shapes, triangles and text.
class FlatPass {
 public:
  explicit FlatPass(TextureCache& textures);

  /// Draws the list's pieces of one space into the bound framebuffer.
  void Draw(const DrawList& list, FlatSpace space);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  void DrawContent(const FlatShape& shape, const Mat4& toClip);
  void DrawContent(const FlatTriangles& triangles, const Mat4& toClip);
  void DrawContent(const FlatText& text, const Mat4& toClip);
  void AddQuad(Vec2 corner, Vec2 opposite, Vec2 cornerUv, Vec2 oppositeUv, Color color);
  void Flush();

  TextureCache& _textures;
  GlyphAtlas _glyphs;
  Program _shape;
  Program _texturedShape;
  Program _triangles;
  Program _text;
  VertexArray _inputs;
  Buffer _buffer;
  std::vector<Vertex> _vertices;
};

}  // namespace gl
