#pragma once

#include <vector>

#include "core/math/math_function.h"
#include "gameplay/economy/coins/coin_spawner.h"

class Animator;
class ParticleSystem;
class TrailRenderer;

namespace quorin::gameplay {

/// Runs a level's coins in the x-y plane: their drift, the magnet, the payout and the final sweep.
///
/// Drift and magnet follow the `GameManager`'s game speed, so one must exist.
class CoinManager final : public CoinSpawner {
 public:
  /// The last one created.
  static inline Ref<CoinManager> Instance;

  Ref<Transform> spawnCoinParent;  ///< Of the registered coins and the flying ones.

  float coinFallingSpeed = 1;  ///< The drift's top speed, in units a second.
  float coinAcceleration = 1;
  core::UnitVector2D coinFallingDirection;
  float distanceToBeTravel = 0;  ///< A coin that has drifted this far is lost.

  Ref<Transform> coinTargetedPosition;  ///< Where the magnet pulls, and around which flying coins land.
  float distanceFromPlane = 0.1f;       ///< The scatter of their landing points.
  std::vector<Color> coinDefaultColor;

  float coinSpeedBoostOnMagnetized = 1;
  Ref<ParticleSystem> magnetEffectParticleSystem;
  Ref<Animator> magnetEffectAnimator;  ///< With the triggers "ACTIVE" and "DEACTIVE".

  /// Begins a level: calls off the last one's sweep, forgets the registered coins and starts the drift.
  void PreProcess();
  /// Ends a level. On success the remaining coins are pulled to the target, and otherwise destroyed.
  void RestoreToDefault(bool isSuccessfullyEnded);

  /// Registers a coin for the drift. The trail is optional.
  void AddOre(Ref<Transform> coin, Ref<TrailRenderer> trail);
  void StartCoinMovementController();
  void StopCoinMovementController() { _drift.Stop(); }

  /// Pays `amount` out as flying coins. From now on all of them start at `spawnPoint`, or else at this
  /// object.
  void AddCoinToUser(int amount, Color color, Ref<Transform> spawnPoint = {});
  /// In a random default colour; the first and the last are taken only when there is no other.
  void AddCoinToUser(int amount);

  /// Starts the magnet for that many seconds of unpaused play, or adds them to a running one.
  void EnableMagnetAsPowerUp(float duration);
  void DisableMagnetAsPowerUp() { m_MagnetPowerUpDuration = 0; }

  /// The bare pull, without timer or effect. A coin that it has caught stays caught.
  bool IsPlayerUsingMagnet() const { return m_IsPlayerUsingMagnet; }
  void EnablePlayerMagnetPulling() { m_IsPlayerUsingMagnet = true; }
  void DisablePlayerMagnetPulling() { m_IsPlayerUsingMagnet = false; }

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;

 private:
  struct OreData {
    Vec2 destination;
    Ref<Transform> transformReference;
    Ref<TrailRenderer> trailRendererReference;
    double timeToReachedMaxVelocity;
    bool hasMagnetizedByPlayer = false;
  };

  Course NextCourse() override;
  void CopyGameSpeed();

  Routine CoinMovementController();
  float DriftSpeed(const OreData& coin) const;
  void Drift(OreData& coin);

  Routine MagnetAsPowerUpController();
  Routine PullInRemainingCoins();

  std::vector<OreData> m_ActiveCoinInMap;
  float m_TimeToReachMaxVelocity = 0;
  float m_CurrentGameSpeed = 1;
  SoloRoutine _drift;

  Ref<Transform> m_CoinSpawnPoint;

  bool m_IsPlayerUsingMagnet = false;
  float m_MagnetPowerUpDuration = 0;
  RoutineHandle _magnet;
  SoloRoutine _sweep;
};

}  // namespace quorin::gameplay
