#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "gameplay/decals/decyle_textures_container.h"
#include "platform/scene/component.h"

namespace quorin::gameplay {

/// Divides a texture into a grid of decals once, and then paints them one at a time.
class DecyleForTexture final : public Component {
 public:
  enum class DecyleShape {
    circle,  ///< A blob around its cell, which grows lighter towards its rim and overlaps its neighbours.
    square,  ///< Exactly its cell, evenly in the lightened colour.
  };

  /// As an area or a density, it stands for the matching default below.
  static constexpr float kUseDefault = -1;

  bool IsOverrideAllow = false;  ///< Processing a texture again replaces its stored grid.
  Ref<DecyleTexturesContainer> decyleTextureContainer;
  DecyleShape defaultDecyleShape = DecyleShape::square;
  float defaultPixelGroupArea = 0.05f;  ///< A cell's side as a share of the texture's.
  float defaultPixelSpreadArea = 1;     ///< The reach of a circle's spray, in multiples of its radius.
  float defaultPixelDensityOnSpreadingArea = 0.05f;  ///< The share of the pixels there that the spray hits.
  float colorSaturation = 0.5f;                      ///< How far the lightened colour lies towards white.
  std::vector<std::shared_ptr<const Texture>> decyleTextures;  ///< For the scene to process.

  /// Adds the texture's grid to the container, whatever `storeToDatabase` says. Pixels that are left over at
  /// the right and the top go to the last squares. A texture with fewer pixels than cells on a side is
  /// refused with an error. Circles are slow: every pixel is tested against every cell.
  void ProcessTextureForDecyle(const std::shared_ptr<const Texture>& texture, DecyleShape shape,
                               bool storeToDatabase = true, float pixelGroupArea = kUseDefault,
                               float pixelSpreadArea = kUseDefault, float pixelDensityOnSpreadingArea = 1);
  /// The same with `defaultDecyleShape`.
  void ProcessTextureForDecyle(const std::shared_ptr<const Texture>& texture, bool storeToDatabase = true,
                               float pixelGroupArea = kUseDefault, float pixelSpreadArea = kUseDefault,
                               float pixelDensityOnSpreadingArea = 1);

  /// Paints one decal of the container's grid `textureIndex` on `canvas`, and returns `canvas`.
  /// `position` is in shares of the texture from its bottom left.
  std::shared_ptr<Texture> DecyleTexture(int textureIndex, std::shared_ptr<Texture> canvas, Vec2 position,
                                         Color color) const;
  std::shared_ptr<Texture> GetDecyleTexture(int textureIndex, std::shared_ptr<Texture> canvas, Vec2 position,
                                            Color color) const {
    return DecyleTexture(textureIndex, std::move(canvas), position, color);
  }

 private:
  void DecyleProcessor(const std::shared_ptr<const Texture>& texture);
  void AddToCircles(DecyleTextureInfo& grid, glm::ivec2 pixel, float radius) const;

  // The settings of the present processing call.
  DecyleShape m_DecyleShape = DecyleShape::square;
  float m_PixelGroupArea = 0;
  float m_PixelSpreadArea = 0;
  float m_PixelDensityOnSpreadingArea = 0;
};

}  // namespace quorin::gameplay
