/*
 * Turns UTF-8 text into placed glyphs, and glyphs into distance fields, with the one embedded
 * face. `Layout` decodes the text, breaks it into lines that start at the origin, then shifts
 * these so that the block's middle is the origin. `MakeField` is independent of that and works
 * from a glyph number alone.
 */
#include "platform/render/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <bit>
#include <string>

// The assembler copies the font file, which the build has found, into the program.
asm(".pushsection .rodata\n"
    ".balign 4\n"
    "kBuiltInFontFile: .incbin \"" BUILT_IN_FONT_PATH
    "\"\n"
    ".popsection");
// C linkage keeps the name equal to the assembler's label.
extern "C" const unsigned char kBuiltInFontFile[];

namespace font {
namespace {

constexpr char32_t kPlaceholder = U'?';
constexpr float kCapitalHeight = 0.72f;

// Set up once, on first use. The info keeps pointing into the font data, which lives as long as
// the program.
const stbtt_fontinfo* Face() {
  static const stbtt_fontinfo face = [] {
    stbtt_fontinfo info{};
    stbtt_InitFont(&info, kBuiltInFontFile, 0);
    return info;
  }();
  return &face;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = std::countl_one(lead);
    // The shift binds first and masks off the length bits: 0xC3 0xA9 gives 3, then 3 << 6 | 0x29 =
    // 0xE9. A byte that does not continue the sequence is left for the next round, so a cut
    // sequence costs one placeholder.
    char32_t character = lead & 0x7f >> length;
    int read = 1;
    for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read) {
      character = character << 6 | (text[i++] & 0x3f);
    }
    const bool isValid = length == 0 || (length >= 2 && length <= 4 && read == length);
    // Dropping carriage returns makes CR LF break a line once.
    if (character != U'\r') characters += isValid ? character : kPlaceholder;
  }
  return characters;
}

int GlyphOf(char32_t character) {
  const int glyph = stbtt_FindGlyphIndex(Face(), character == U'\t' ? U' ' : character);
  // Glyph 0 means that the face lacks the character.
  return glyph != 0 ? glyph : stbtt_FindGlyphIndex(Face(), kPlaceholder);
}

/// One line that starts at the origin.
struct Line {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;
};

Line SetLine(std::u32string_view characters, float size) {
  const float scale = stbtt_ScaleForMappingEmToPixels(Face(), size);
  Line line;
  int previous = 0;
  for (const char32_t character : characters) {
    const int glyph = GlyphOf(character);
    if (previous != 0) line.width += scale * stbtt_GetGlyphKernAdvance(Face(), previous, glyph);
    // A space has no outline, so it only moves the pen.
    if (!stbtt_IsGlyphEmpty(Face(), glyph)) line.glyphs.push_back({glyph, {line.width, 0}});
    int advance = 0;
    stbtt_GetGlyphHMetrics(Face(), glyph, &advance, nullptr);
    line.width += scale * advance;
    previous = glyph;
  }
  return line;
}

/// How many characters go on the first line: as many words as fit, and at least one.
std::size_t FirstLineLength(std::u32string_view text, const TextStyle& style) {
  text = text.substr(0, text.find(U'\n'));
  if (style.wrapWidth <= 0) return text.size();
  const auto wordEnd = [text](std::size_t from) { return std::min(text.find(U' ', from), text.size()); };
  std::size_t length = wordEnd(0);
  // For "one two" the length goes from 3 to 7 if both words fit. The first word is taken untested,
  // so a word that is too wide still gets a line.
  while (length < text.size()) {
    const std::size_t longer = wordEnd(length + 1);
    if (SetLine(text.substr(0, longer), style.size).width > style.wrapWidth) break;
    length = longer;
  }
  return length;
}

std::vector<Line> SetLines(std::u32string_view text, const TextStyle& style) {
  std::vector<Line> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t length = FirstLineLength(text.substr(start), style);
    lines.push_back(SetLine(text.substr(start, length), style.size));
    // Skips the space or line feed that ended the line, which also guarantees progress. An empty
    // line between two line feeds is kept; a final line feed adds none.
    start += length + 1;
  }
  return lines;
}

}  // namespace

TextLayout Layout(std::string_view text, const TextStyle& style) {
  const std::vector<Line> lines = SetLines(DecodeUtf8(text), style);
  const float lineHeight = style.size * style.lineSpacing;
  TextLayout layout{.fontSize = style.size, .lineCount = static_cast<int>(lines.size())};
  for (const Line& line : lines) layout.size.x = std::max(layout.size.x, line.width);
  // One line at size 32 and spacing 1.2 is 38.4 high, with its baseline 11.52 below the middle.
  layout.size.y = lineHeight * layout.lineCount;

  // Capitals sit in the middle of their line, which is what makes a label look centred.
  float baseline = (layout.size.y - lineHeight - style.size * kCapitalHeight) / 2;
  const float slackBefore = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;
  for (const Line& line : lines) {
    // A line of 60 in a block of 100 starts at -50, -30 or -10 for left, centre or right.
    const Vec2 start{(layout.size.x - line.width) * slackBefore - layout.size.x / 2, baseline};
    for (const auto& [glyph, position] : line.glyphs) layout.glyphs.push_back({glyph, start + position});
    baseline -= lineHeight;
  }
  return layout;
}

GlyphField MakeField(int glyph) {
  GlyphField field;
  int left = 0;
  int top = 0;
  unsigned char* distances =
      stbtt_GetGlyphSDF(Face(), stbtt_ScaleForMappingEmToPixels(Face(), kFieldEm), glyph, kFieldReach, 128,
                        128.f / kFieldReach, &field.width, &field.height, &left, &top);
  // A glyph without an outline, such as a space, yields an empty field.
  if (!distances) return {};
  // The library counts y downwards, hence the sign.
  field.topLeft = {left, -top};
  field.distances.assign(distances, distances + field.width * field.height);
  stbtt_FreeSDF(distances, nullptr);
  return field;
}

}  // namespace font
