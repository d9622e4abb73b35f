#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

enum class TextAlign { Left, Center, Right };

/// How a text is set. Lengths are in the units of whatever it is drawn on.
struct TextStyle {
  float size = 32;  ///< The height of an em; capitals are about 0.72 of it.
  TextAlign align = TextAlign::Center;
  float wrapWidth = 0;       ///< Longer lines break between words; with 0 only a line feed breaks.
  float lineSpacing = 1.2f;  ///< From one baseline to the next, in ems.
};

struct PlacedGlyph {
  int glyph = 0;     ///< Its number in the font.
  Vec2 position{0};  ///< Its start on the baseline.
};

/// A text that has been set: a block of lines whose middle is the origin, with y up.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  float fontSize = 0;
  Vec2 size{0};  ///< The widest line by the height of all the lines.
  int lineCount = 0;
};

/// The one bold face that is built into the program. Nothing here needs a graphics context.
namespace font {

/// Sets a UTF-8 text. Bytes that are not UTF-8, and characters that the face lacks, show as a placeholder.
TextLayout Layout(std::string_view text, const TextStyle& style = {});

inline constexpr int kFieldEm = 56;    ///< Pixels of a `GlyphField` to an em.
inline constexpr int kFieldReach = 8;  ///< Pixels from the contour at which its values reach 0 and 255.

/// A glyph as the distance of each pixel from its contour, from which it is drawn sharply at any size.
struct GlyphField {
  int width = 0;
  int height = 0;
  Vec2 topLeft{0};                      ///< In pixels from the glyph's start on the baseline, y up.
  std::vector<std::uint8_t> distances;  ///< Rows from the top; 128 on the contour and more inside.
};

GlyphField MakeField(int glyph);

}  // namespace font
