/*
 * Lays out a grid's cells and files finished grids by texture. IndexOf needs CretatePixelGroup to
 * have run, and relies on its order of one whole row after another.
 */
#include "gameplay/decals/decyle_textures_container.h"

#include <algorithm>

namespace quorin::gameplay {

void DecyleTextureInfo::CretatePixelGroup(int rows, int columns, int cellHeight, int cellWidth) {
  numberOfVerticalPixelGroup = rows;
  numberOfHorizontalPixelGroup = columns;
  numberOfPixelGroupInfo = rows * columns;

  const glm::ivec2 cellSize{cellWidth, cellHeight};
  pixelGroupInfo.clear();
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      pixelGroupInfo.push_back({.pixelGroupPosition = cellSize / 2 + cellSize * glm::ivec2(column, row)});
    }
  }
}

int DecyleTextureInfo::IndexOf(glm::ivec2 cell) const {
  const glm::ivec2 last{numberOfHorizontalPixelGroup - 1, numberOfVerticalPixelGroup - 1};
  // With 4 columns and 3 rows, cell (1, 2) becomes 1 + 4 * 2 = 9, while (4, 2) is first pulled
  // back to (3, 2) and becomes 11.
  const glm::ivec2 nearest = glm::clamp(cell, glm::ivec2(0), last);
  return nearest.x + numberOfHorizontalPixelGroup * nearest.y;
}

void DecyleTexturesContainer::AddDecyleTextureInfo(const std::shared_ptr<const Texture>& texture,
                                                   DecyleTextureInfo grid, bool isOverrideAllowed) {
  // Compares pointers, not pixels, so a copy of a texture counts as another one.
  const auto stored = std::ranges::find(decyleTextureInfo, texture, &DecyleTextureInfo::texture2D);
  if (stored == decyleTextureInfo.end()) {
    decyleTextureInfo.push_back(std::move(grid));
  } else if (isOverrideAllowed) {
    *stored = std::move(grid);
  }
}

}  // namespace quorin::gameplay
