#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

class Collider2D;
class TrailRenderer;

namespace quorin::gameplay {

/// A coin to collect. The `CoinManager` moves it, and pays its value out when a collider tagged "Player"
/// enters a 2D trigger on its object.
class CoinAttribute final : public Component {
 public:
  int coinToBeAwarded = 1;
  Color particleColor;                        ///< Of the flying coins that it turns into.
  Ref<TrailRenderer> trailRendererReference;  ///< Switched on when the magnet catches the coin.

  // For a game's own spawners to read.
  int requiredLevelToBeSpawned = 0;
  Color particleTrailColor;

  void OnGameEndCollect() { object().Destroy(); }

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void OnTouched(Collider2D& other);

  bool _isCollected = false;  ///< The object lasts to the end of the frame, and may be touched again.
};

}  // namespace quorin::gameplay
