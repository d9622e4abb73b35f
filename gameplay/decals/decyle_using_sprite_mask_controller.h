#pragma once

#include <optional>
#include <vector>

#include "gameplay/decals/sprite_splatter.h"
#include "gameplay/pools/pre_loaded_prefab.h"
#include "platform/math/gradient.h"

namespace quorin::gameplay {

/// Places pooled splat sprites over a picture and its background, each with a random turn and size.
/// The first one made outlives scene changes.
class DecyleUsingSpriteMaskController final : public Component {
 public:
  static inline Ref<DecyleUsingSpriteMaskController> Instance;

  Gradient defaultSplatGradient;
  float rotationVarient = 0;  ///< The largest turn, as a share of a full one.
  float scaleVarient = 0;     ///< The largest shrink, as a share of `splatSize`.
  float splatSize = 1;
  Ref<PreLoadedPrefab> preloadedSpriteSplat;  ///< On this object; each of its copies has a `SpriteSplatter`.
  Ref<SpriteRenderer> contentSpriteRenderer;
  Ref<SpriteRenderer> backgroundSpriteRenderer;

  /// Shows the two sprites and forgets the splats placed so far. An empty background keeps the present one.
  void EnableSpriteSplatting(Sprite contentSprite, Sprite backgroundSprite = {});
  /// The splats stay.
  void DisableSpriteSplatting() { m_IsSpriteSplattingEnabled = false; }
  bool IsSpriteSplattingEnabled() const { return m_IsSpriteSplattingEnabled; }

  /// Does nothing while splatting is disabled.
  void CreateSplatter(Vec3 position, Color color, int sortingOrder = SpriteSplatter::kKeepSortingOrder);
  void CreateSplatterWithColor(Vec3 position, Color color,
                               int sortingOrder = SpriteSplatter::kKeepSortingOrder) {
    CreateSplatter(position, color, sortingOrder);
  }
  /// In a random colour of `gradient`, or else of `defaultSplatGradient`.
  void CreateSplatterWtthGradient(Vec3 position, const std::optional<Gradient>& gradient = {},
                                  int sortingOrder = SpriteSplatter::kKeepSortingOrder);

  /// Hides the splats one a frame, oldest first. They do not go back to the pool.
  void HideAllSplat();

  /// The distance from the background's position: 0 there, and 1 at the corners of a background that is one
  /// metre square at scale 1.
  float GetDistanceFromTarget(Vec2 position) const;

  void OnCreate() override;

 private:
  bool m_IsSpriteSplattingEnabled = false;
  float m_MaxDistance = 0;
  Gradient m_SplatGradient;
  std::vector<Ref<SpriteSplatter>> m_ActiveSplatter;
};

}  // namespace quorin::gameplay
