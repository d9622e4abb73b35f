/*
 * Packs the fields of glyphs into one texture, row by row, as they are first asked for. `Find`
 * answers from its table and calls `Add` once per glyph, which uploads the field and works out its
 * cell.
 */
#include "platform/render/gl/glyph_atlas.h"

#include <algorithm>

#include "platform/render/font.h"

namespace gl {
namespace {

/// Room for over a thousand glyphs.
constexpr int kSize = 2048;

}  // namespace

GlyphAtlas::GlyphAtlas() {
  BindAndFilter(_texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kSize, kSize);
}

const GlyphAtlas::Cell& GlyphAtlas::Find(int glyph) {
  const auto [entry, isNew] = _cells.try_emplace(glyph);
  // An empty cell is stored too, so a glyph that did not fit is not tried again.
  if (isNew) entry->second = Add(glyph);
  return entry->second;
}

GlyphAtlas::Cell GlyphAtlas::Add(int glyph) {
  const font::GlyphField field = font::MakeField(glyph);
  // At x = 2000, a field 60 wide would end at 2060, so it starts a new row below the tallest field
  // of this one.
  if (_cursor.x + field.width > kSize) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
  if (field.distances.empty() || _cursor.y + field.height > kSize) return {};

  Bind();
  // The field's rows follow each other without padding, while OpenGL by default expects each to
  // start on a multiple of four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, _cursor.x, _cursor.y, field.width, field.height, GL_RED, GL_UNSIGNED_BYTE,
                  field.distances.data());
  // The cell runs between the middles of its outermost texels, so filtering never reads a neighbour.
  const Vec2 first{0.5f};
  const Vec2 last = Vec2(field.width, field.height) - 0.5f;
  const auto inEms = [&](Vec2 texel) {
    return (field.topLeft + texel * Vec2(1, -1)) / float{font::kFieldEm};
  };
  const auto inAtlas = [&](Vec2 texel) { return (Vec2(_cursor) + texel) / float{kSize}; };
  const Cell cell{inEms(first), inEms(last), inAtlas(first), inAtlas(last)};
  _cursor.x += field.width;
  _rowHeight = std::max(_rowHeight, field.height);
  return cell;
}

}  // namespace gl
