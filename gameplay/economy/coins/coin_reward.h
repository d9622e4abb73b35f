#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "gameplay/economy/coins/coin_spawner.h"
#include "gameplay/pools/on_demand_prefab.h"

namespace quorin::gameplay {

/// Pays a reward out as a shower of coins over the middle of the view. The first one outlives its scene.
///
/// The `OnDemandPrefab` on its object lists the coin types, each a template with a `CoinAttribute`. It needs
/// a `DeviceInfoManager` for the size of the view.
class CoinReward final : public CoinSpawner {
 public:
  static inline Ref<CoinReward> Instance;

  float spawnRadius = 0;  ///< The scatter around each random landing point.

  /// Splits `amount` among the coin types that `currentLevel` has unlocked; the higher the level, the more in
  /// each frame. `onComplete` comes once all is queued, before the last coins have landed, or once all is
  /// paid when the shower is switched off or destroyed first. Awards may overlap.
  void AwardCoin(int currentLevel, std::int64_t amount, std::function<void()> onComplete = {});
  /// Queues one group of flying coins.
  void AddCoinToUser(std::int64_t amount, Color color);

  void OnCreate() override;

 private:
  struct CoinType {
    Ref<Template> prefab;
    int value;
    Color color;
  };

  struct Award {
    int level;
    std::int64_t rest;
    std::vector<CoinType> types;  ///< Those that can still be picked.
    std::function<void()> onComplete;
  };

  Routine AwardCoinController(std::shared_ptr<Award> award);
  std::vector<CoinType> UnlockedTypes(int level);
  void PickCoins(Award& award);
  void PayInFewCoins(std::int64_t amount);
  static void Finish(Award& award);

  Course NextCourse() override;
  float SecondsToWaitForMore() const override;
  void PayWhatIsOwed() override;

  Ref<OnDemandPrefab> m_CoinListReference;
  std::vector<std::shared_ptr<Award>> _awards;  ///< Those that are running.
  Vec2 _spread{0};  ///< Half the size of the area in which the coins of this shower land.
};

}  // namespace quorin::gameplay
