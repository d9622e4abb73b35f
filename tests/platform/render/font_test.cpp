/*
 * Checks the measuring, line breaking, alignment and decoding of text layout without an engine or
 * a screen. Widths are compared with those of other layouts where possible, so that few numbers
 * depend on the font.
 */
#include "platform/render/font.h"

#include <gtest/gtest.h>

namespace {

TEST(Font, MeasuresInProportionToTheSize) {
  const Vec2 small = font::Layout("Continue", {.size = 20}).size;
  EXPECT_NEAR(small.x, 82, 8);
  EXPECT_NEAR(font::Layout("Continue", {.size = 60}).size.x, 3 * small.x, 0.01f);
  EXPECT_EQ(font::Layout("").size, Vec2(0));
}

TEST(Font, BreaksAtLineFeedsAndBetweenWordsButNeverInsideOne) {
  const float twoWords = font::Layout("mind the").size.x;
  EXPECT_EQ(font::Layout("mind\n\nthe gap").lineCount, 3);
  EXPECT_EQ(font::Layout("mind the gap", {.wrapWidth = twoWords + 1}).lineCount, 2);
  // The space at the break does not count towards the width.
  EXPECT_EQ(font::Layout("mind the gap", {.wrapWidth = twoWords + 1}).size.x, twoWords);
  // No word fits, so each gets a line of its own and sticks out.
  EXPECT_EQ(font::Layout("mind the gap", {.wrapWidth = 1}).lineCount, 3);
}

TEST(Font, AlignsShortLinesWithinTheBlock) {
  const auto startOfLastLine = [](TextAlign align) {
    return font::Layout("a long line\nx", {.align = align}).glyphs.back().position.x;
  };
  const float half = font::Layout("a long line").size.x / 2;
  const float letter = font::Layout("x").size.x;
  // Glyph positions count from the centre of the block, so its left edge is at minus half its
  // width.
  EXPECT_NEAR(startOfLastLine(TextAlign::Left), -half, 0.01f);
  EXPECT_NEAR(startOfLastLine(TextAlign::Center), -letter / 2, 0.01f);
  EXPECT_NEAR(startOfLastLine(TextAlign::Right), half - letter, 0.01f);
}

TEST(Font, ReadsUtf8AndMarksBrokenBytes) {
  const int placeholder = font::Layout("?").glyphs.at(0).glyph;
  const TextLayout good = font::Layout("é€");
  ASSERT_EQ(good.glyphs.size(), 2u);
  for (const PlacedGlyph& placed : good.glyphs) EXPECT_NE(placed.glyph, placeholder);

  // A stray continuation byte, a byte that UTF-8 never uses and a three-byte character cut short
  // after two: each gives one placeholder.
  const TextLayout broken = font::Layout("\x80\xff\xe2\x82");
  ASSERT_EQ(broken.glyphs.size(), 3u);
  for (const PlacedGlyph& placed : broken.glyphs) EXPECT_EQ(placed.glyph, placeholder);
}

}  // namespace
