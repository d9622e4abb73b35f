#pragma once

#include "gameplay/economy/fountains/earning_fountain.h"
#include "gameplay/pools/pre_loaded_prefab.h"
#include "gameplay/time/time_controller.h"
#include "platform/math/curve.h"

namespace quorin::gameplay {

/// A fountain of spinning 3D coins that credits the wallet. Slow motion does not slow it, which needs a
/// `TimeController` whenever a coin flies.
///
/// Coins keep a gap between them, and what is earned within that gap rides on the next coin.
class CoinEarningController final : public EarningFountain {
 public:
  /// The last one created.
  static inline Ref<CoinEarningController> Instance;

  Ref<PreLoadedPrefab> coinContainer;
  bool isMoveTowardsHUD = false;  ///< Coins end at the HUD anchor, and are credited only then.
  Ref<Transform> coinHUDTransformReference;
  Curve curveForCoinScalingTowardsAnimationPoint = Curve::Linear();  ///< The scale along the first leg.
  Curve curveForCoinScalingTowardsEndPoint = Curve::Linear(1, 0);    ///< The scale along the second.
  float coinMovementSpeed = 10;                                      ///< Units a second.
  float coinRotationSpeed = 30;                                      ///< Degrees a step.

  /// Begins a level, or only changes the two values of a running one. An upgrade progression from 0 to 1
  /// shortens the gap from 0.1 to 0.01 seconds.
  void PreProcess(double baseAmount, float upgradeProgression);
  /// Also credits what was still waiting for a coin.
  void PostProcess() override;

  /// Earns `multiplier` times the base amount. `direction` is the coin's Euler angles.
  void AddCoinToUser(Vec3 spawn, Vec3 displacement, Vec3 direction, double multiplier = 1,
                     bool bypassGap = false);
  /// Earns `count` times, each with a coin of its own, `delay` real seconds apart.
  void AddMultipleCoinToUser(int count, Vec3 spawn, Vec3 displacement, Vec3 direction, double multiplier,
                             float delay);

  double GetNumberOfCoinEarnedInThisLevel() const { return _earnedOnThisLevel; }

  void OnCreate() override { Instance = this; }

 private:
  /// A row of equal earnings.
  struct MultipleCoinAddController {
    static Routine ControllerForAddingCoin(MultipleCoinAddController row, float delay);

    int m_NumberOfCoin;
    Vec3 m_CoinSpawnPosition;
    Vec3 m_InitialPositionDisplacement;
    Vec3 m_InitialDirection;
    double m_Multiplier;
    bool m_ByPassCoinSpawningRule = true;
  };

  void ShowCoin(Vec3 spawn, Vec3 displacement, Vec3 direction);
  void CreditStack();

  Wait NextStep() const override;
  void Step() override;
  Vec3 EndPoint(const Flight& flight) const override;
  void Pose(const Flight& flight, float progress) override;
  void Arrive(const Flight& flight) override;
  void PayWhatIsOwed() override;

  Ref<TimeController> m_TimeManagerReference;
  bool m_IsCoinEarnAllow = false;
  float m_BufferTimeForCoinEarn = 0;
  float m_CurrentBufferTimeForCoinEarn = 0;
  double m_NumberOfCoinStackedToUpdateInUI = 0;  ///< Not yet credited, and waiting for a coin.
  Vec3 _spin = kZero;                            ///< Shared by all coins of a level.
};

}  // namespace quorin::gameplay
