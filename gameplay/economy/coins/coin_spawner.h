#pragma once

#include <cstdint>
#include <deque>
#include <span>

#include "gameplay/economy/payer.h"
#include "platform/assets/template.h"
#include "platform/math/color.h"
#include "platform/routine/solo_routine.h"

namespace quorin::gameplay {

/// The base of the components that pay amounts out as a stream of flying coins.
///
/// Each amount becomes a group of equal coins. The groups take turns, and at most one coin leaves in a frame.
class CoinSpawner : public Payer {
 public:
  Ref<Template> coinPrefeb;       ///< The flying coin, with a `CoinMovement`.
  Ref<Transform> coinInfoParent;  ///< Where the coins' "+" texts go.
  Ref<Template> coinInfoPrefab;

 protected:
  /// The way of one coin.
  struct Course {
    Ref<Transform> parent;
    Vec3 start = kZero;
    Vec2 target{0};
    float scatter = 0;  ///< The coin lands up to this far from `target` along each axis.
    const char* coinName = nullptr;
  };

  /// Queues coins of the first denomination that divides `amount`, or else of 1. An amount below 1 is
  /// ignored.
  void QueueCoins(std::int64_t amount, Color color, std::span<const int> denominations);
  bool IsSpawning() const { return _spawner.IsRunning(); }

  void PayWhatIsOwed() override;

 private:
  struct CoinData {
    std::int64_t numberOfCoinToBeSpawned;
    int coinValue;
    Color coinColor;
    double coinSpawnDelay;
    double timeForNextCoinSpawn;
  };

  virtual Course NextCourse() = 0;
  /// Game seconds for which a spawner that has served every group waits for more before it ends.
  virtual float SecondsToWaitForMore() const { return 0; }

  Routine AddCoinToUserController();
  void ServeNextGroup();
  void Launch(int value, Color color);

  std::deque<CoinData> m_CoinData;
  SoloRoutine _spawner;
};

}  // namespace quorin::gameplay
