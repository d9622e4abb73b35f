#pragma once

#include <unordered_map>

#include "platform/math/vector.h"
#include "platform/render/gl/gl_object.h"

namespace gl {

/// One texture that holds the distance fields of the glyphs drawn so far.
class GlyphAtlas {
 public:
  struct Cell {
    Vec2 topLeft{0};  ///< In ems from the glyph's start on the baseline, y up.
    Vec2 bottomRight{0};
    Vec2 uvTopLeft{0};
    Vec2 uvBottomRight{0};
  };

  GlyphAtlas();

  /// Adds the glyph if it is new. Once the atlas is full, a new glyph gets an empty cell.
  const Cell& Find(int glyph);

  void Bind() const { glBindTexture(GL_TEXTURE_2D, _texture); }

 private:
  Cell Add(int glyph);

  TextureObject _texture;
  std::unordered_map<int, Cell> _cells;
  glm::ivec2 _cursor{0};
  int _rowHeight = 0;
};

}  // namespace gl
