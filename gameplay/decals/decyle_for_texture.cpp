/*
 * Splits a texture into cells, lists for each cell the pixels that a decal there covers, and later
 * paints such a list on a canvas. ProcessTextureForDecyle puts its settings into members, which
 * DecyleProcessor and AddToCircles read before the finished grid goes to the container.
 * DecyleTexture needs that grid to be there already. A circle's spray is drawn at random during
 * processing, so painting a cell again hits the same pixels.
 */
#include "gameplay/decals/decyle_for_texture.h"

#include <cmath>

#include "platform/engine/console.h"
#include "platform/engine/random.h"
#include "platform/math/scalar.h"

namespace quorin::gameplay {
namespace {

float OrDefault(float value, float fallback) {
  return value == DecyleForTexture::kUseDefault ? fallback : value;
}

// Apart from rounding, the pixel count cancels out, so both sides get the same count: 0.3 of 103
// pixels is 30.9, and 103 / 30.9 rounds up to 4 cells.
int CountCells(int pixels, float cellShare) {
  return ToInt(std::ceil(pixels / (cellShare * pixels)));
}

}  // namespace

void DecyleForTexture::ProcessTextureForDecyle(const std::shared_ptr<const Texture>& texture,
                                               DecyleShape shape, bool /*storeToDatabase*/,
                                               float pixelGroupArea, float pixelSpreadArea,
                                               float pixelDensityOnSpreadingArea) {
  m_DecyleShape = shape;
  m_PixelGroupArea = OrDefault(pixelGroupArea, defaultPixelGroupArea);
  m_PixelSpreadArea = OrDefault(pixelSpreadArea, defaultPixelSpreadArea);
  m_PixelDensityOnSpreadingArea = OrDefault(pixelDensityOnSpreadingArea, defaultPixelDensityOnSpreadingArea);
  DecyleProcessor(texture);
}

void DecyleForTexture::ProcessTextureForDecyle(const std::shared_ptr<const Texture>& texture,
                                               bool storeToDatabase, float pixelGroupArea,
                                               float pixelSpreadArea, float pixelDensityOnSpreadingArea) {
  ProcessTextureForDecyle(texture, defaultDecyleShape, storeToDatabase, pixelGroupArea, pixelSpreadArea,
                          pixelDensityOnSpreadingArea);
}

void DecyleForTexture::DecyleProcessor(const std::shared_ptr<const Texture>& texture) {
  const glm::ivec2 size = texture ? glm::ivec2(texture->Width(), texture->Height()) : glm::ivec2(0);
  const glm::ivec2 cells{CountCells(size.x, m_PixelGroupArea), CountCells(size.y, m_PixelGroupArea)};
  // More cells than pixels would make cellSize 0, which is divided by below. A missing texture
  // counts as 0 x 0 and ends here too, since no count is both at least 1 and at most 0.
  if (cells.x < 1 || cells.y < 1 || cells.x > size.x || cells.y > size.y) {
    console::Error("A texture of {} x {} pixels cannot be divided into {} x {} groups", size.x, size.y,
                   cells.x, cells.y);
    return;
  }

  const glm::ivec2 cellSize = size / cells;
  console::Info("(Width, Height) : ({},{})", size.x, size.y);
  console::Info("(Horizontal, Vertical) : ({},{})", cells.x, cells.y);
  console::Info("(PixelOnHorizontal, PixelOnVertical) : ({},{})", cellSize.x, cellSize.y);

  DecyleTextureInfo grid(texture);
  grid.CretatePixelGroup(cells.y, cells.x, cellSize.y, cellSize.x);
  // The radius reaches the cell's corners, so that a circle covers its whole cell: 30 x 40 pixels
  // give 25.
  const float halfDiagonal = glm::length(Vec2(cellSize) * 0.5f);
  for (glm::ivec2 pixel{0}; pixel.x < size.x; ++pixel.x) {
    for (pixel.y = 0; pixel.y < size.y; ++pixel.y) {
      if (m_DecyleShape == DecyleShape::circle) {
        AddToCircles(grid, pixel, halfDiagonal);
      } else {
        grid.pixelGroupInfo[grid.IndexOf(pixel / cellSize)].pixelInfo.push_back({.pixelPosition = pixel});
      }
    }
  }
  // Painting loops up to this stored count, so it is taken once the lists are full.
  for (PixelGroupInfo& group : grid.pixelGroupInfo) group.CountTheNumberOfPixelInThisGroup();
  decyleTextureContainer->AddDecyleTextureInfo(texture, std::move(grid), IsOverrideAllow);
}

void DecyleForTexture::AddToCircles(DecyleTextureInfo& grid, glm::ivec2 pixel, float radius) const {
  // With a radius of 10 and a spread of 2, a pixel 5 away gets 0.25, and one 15 away gets 0.75 if
  // the draw hits. At a spread of 1 both radii are equal and nothing is sprayed.
  const float sprayRadius = m_PixelSpreadArea * radius;
  for (PixelGroupInfo& group : grid.pixelGroupInfo) {
    const float distance = glm::length(Vec2(pixel - group.pixelGroupPosition));
    if (distance <= radius) {
      group.pixelInfo.push_back({.colorSaturation = 0.5f * distance / radius, .pixelPosition = pixel});
    } else if (rng::Value() <= m_PixelDensityOnSpreadingArea && distance <= sprayRadius) {
      group.pixelInfo.push_back({.colorSaturation = distance / sprayRadius, .pixelPosition = pixel});
    }
  }
}

std::shared_ptr<Texture> DecyleForTexture::DecyleTexture(int textureIndex, std::shared_ptr<Texture> canvas,
                                                         Vec2 position, Color color) const {
  if (!canvas) {
    console::Error("There is no texture to paint a decal on");
    return canvas;
  }
  const DecyleTextureInfo& grid = decyleTextureContainer->decyleTextureInfo.at(textureIndex);
  // Position 0.6 over 4 columns gives 2.4 and so column 2; 1.0 gives 4, which IndexOf pulls back
  // to the last column, 3.
  const glm::ivec2 cell{ToInt(position.x * grid.numberOfHorizontalPixelGroup),
                        ToInt(position.y * grid.numberOfVerticalPixelGroup)};
  const PixelGroupInfo& group = grid.pixelGroupInfo.at(grid.IndexOf(cell));

  // Alpha is put back because mixing with white can shift it. At the default 0.5 this colour lies
  // halfway to white, and a pixel of saturation 0.5 ends a quarter of the way.
  const Color lightened = Lerp(color, kWhite, colorSaturation).WithAlpha(color.a);
  for (int i = 0; i < group.numberOfPixelsInThisGroup; ++i) {
    const PixelInfo& pixel = group.pixelInfo.at(i);
    canvas->SetPixel(pixel.pixelPosition.x, pixel.pixelPosition.y,
                     Lerp(color, lightened, pixel.colorSaturation));
  }
  return canvas;
}

}  // namespace quorin::gameplay
