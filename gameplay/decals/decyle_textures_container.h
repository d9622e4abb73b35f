#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/vector.h"
#include "platform/render/texture.h"

namespace quorin::gameplay {

/// One pixel of a decal.
struct PixelInfo {
  float colorTransparency = 1;  ///< Painting does not read it.
  float colorSaturation = 1;    ///< From 0, the decal's colour, to 1, its lightened colour.
  glm::ivec2 pixelPosition{0};
};

/// The pixels that a decal in one cell of the grid covers.
struct PixelGroupInfo {
  void CountTheNumberOfPixelInThisGroup() { numberOfPixelsInThisGroup = std::ssize(pixelInfo); }

  int numberOfPixelsInThisGroup = 0;
  glm::ivec2 pixelGroupPosition{0};  ///< The cell's centre, in pixels.
  std::vector<PixelInfo> pixelInfo;
};

/// A texture divided into a grid of places for decals.
struct DecyleTextureInfo {
  explicit DecyleTextureInfo(std::shared_ptr<const Texture> texture) : texture2D(std::move(texture)) {}

  /// Lays out a grid of empty groups.
  void CretatePixelGroup(int rows, int columns, int cellHeight, int cellWidth);

  /// The place in `pixelGroupInfo` of a column and row; beyond the grid, that of the nearest cell.
  int IndexOf(glm::ivec2 cell) const;

  std::shared_ptr<const Texture> texture2D;
  std::vector<PixelGroupInfo> pixelGroupInfo;  ///< Row by row from the bottom left.
  int numberOfVerticalPixelGroup = 0;
  int numberOfHorizontalPixelGroup = 0;
  int numberOfPixelGroupInfo = 0;
};

/// The grids of processed textures, at most one for each texture.
class DecyleTexturesContainer final : public Asset {
 public:
  std::vector<DecyleTextureInfo> decyleTextureInfo;

  /// A texture that is already here keeps its place in the list and, unless `isOverrideAllowed`, its grid.
  void AddDecyleTextureInfo(const std::shared_ptr<const Texture>& texture, DecyleTextureInfo grid,
                            bool isOverrideAllowed = false);
};

}  // namespace quorin::gameplay
