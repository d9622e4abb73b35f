/*
 * Moves the registered coins each frame and turns amounts into flying coins through its base
 * class. Three routines work together through m_IsPlayerUsingMagnet: the drift moves coins and
 * drops destroyed ones from the list, the magnet counts its time down, and the sweep pulls in what
 * a won level leaves. PreProcess must come before AddOre, because it clears the list and sets the
 * ramp time that AddOre uses.
 */
#include "gameplay/economy/coins/coin_manager.h"

#include <array>
#include <utility>

#include "gameplay/economy/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/engine/random.h"
#include "platform/engine/timing.h"
#include "platform/math/scalar.h"
#include "platform/particles/particle_system.h"
#include "platform/render/drawables/trail_renderer.h"

namespace quorin::gameplay {
namespace {

constexpr std::array kDenominations{25, 10, 7, 6, 5, 4, 3};
constexpr float kArrivalDistance = 0.1f;

// Seconds.
constexpr float kMagnetTick = 0.1f;
// Repeatedly subtracting 0.1 can leave a sliver above 0, which would otherwise cost one more tick.
constexpr float kRoundingError = 1e-3f;
constexpr float kMagnetFadeOut = 0.25f;
// Longer than kMagnetTick, which gives a magnet ended by RestoreToDefault time to clear the shared
// flag before the sweep sets it.
constexpr float kSweepDelay = 0.25f;

Color PickInner(const std::vector<Color>& colors) {
  // Below three colours there is no inner one: two give the last, one gives itself and none gives
  // white.
  if (colors.size() <= 2) return colors.empty() ? kWhite : colors.back();
  return colors.at(rng::Integer(1, static_cast<int>(colors.size()) - 1));
}

}  // namespace

void CoinManager::PreProcess() {
  // A sweep left running would stop the new level's drift when it ends, and its pull would catch
  // the new coins.
  if (_sweep.IsRunning()) {
    _sweep.Stop();
    DisablePlayerMagnetPulling();
  }
  m_ActiveCoinInMap.clear();
  m_TimeToReachMaxVelocity = coinFallingSpeed / coinAcceleration;
  StartCoinMovementController();
}

void CoinManager::RestoreToDefault(bool isSuccessfullyEnded) {
  DisableMagnetAsPowerUp();
  if (isSuccessfullyEnded) {
    // The drift stays on, because it is what carries the coins in and lets the sweep see the list
    // run empty.
    _sweep.StartIfIdle(*this, PullInRemainingCoins());
    return;
  }
  for (const OreData& coin : std::exchange(m_ActiveCoinInMap, {})) {
    if (coin.transformReference) coin.transformReference->object().Destroy();
  }
  StopCoinMovementController();
}

void CoinManager::AddOre(Ref<Transform> coin, Ref<TrailRenderer> trail) {
  coin->SetParent(spawnCoinParent);
  const Vec2 direction{coinFallingDirection.x, coinFallingDirection.y};
  m_ActiveCoinInMap.push_back({.destination = Vec2(coin->Position()) + direction * distanceToBeTravel,
                               .transformReference = coin,
                               .trailRendererReference = trail,
                               .timeToReachedMaxVelocity = timing::Now() + m_TimeToReachMaxVelocity});
}

void CoinManager::StartCoinMovementController() {
  _drift.StartIfIdle(*this, CoinMovementController());
}

void CoinManager::AddCoinToUser(int amount, Color color, Ref<Transform> spawnPoint) {
  m_CoinSpawnPoint = spawnPoint;
  QueueCoins(amount, color, kDenominations);
}

void CoinManager::AddCoinToUser(int amount) {
  // Passes no spawn point, which also undoes an earlier one.
  AddCoinToUser(amount, PickInner(coinDefaultColor));
}

void CoinManager::EnableMagnetAsPowerUp(float duration) {
  // The routine zeroes the duration in the same step in which it leaves its loop. A non-zero one
  // therefore means that it still counts and will take up the added seconds: 3 left plus 5 make 8.
  const bool isCountingDown = m_MagnetPowerUpDuration != 0 && _magnet.IsRunning();
  m_MagnetPowerUpDuration += duration;
  if (isCountingDown) return;
  // One that is still winding down would switch the new one's effect off.
  _magnet.Stop();
  _magnet = StartRoutine(MagnetAsPowerUpController());
}

void CoinManager::OnFirstFrame() {
  CopyGameSpeed();
  GameManager::Instance->RegisterEventOnChangingGameSpeec(this, &CoinManager::CopyGameSpeed);
}

CoinSpawner::Course CoinManager::NextCourse() {
  return {.parent = spawnCoinParent,
          .start = m_CoinSpawnPoint ? m_CoinSpawnPoint->Position() : transform().Position(),
          .target = coinTargetedPosition->Position(),
          .scatter = distanceFromPlane,
          .coinName = "CollectableCoin (0)"};
}

void CoinManager::CopyGameSpeed() {
  m_CurrentGameSpeed = GameManager::Instance->GetGameSpeed();
}

Routine CoinManager::CoinMovementController() {
  while (true) {
    co_await EndOfFrame();
    // Drift dereferences each coin, so those destroyed since the last pass have to go first.
    std::erase_if(m_ActiveCoinInMap, [](const OreData& coin) { return !coin.transformReference; });
    for (OreData& coin : m_ActiveCoinInMap) Drift(coin);
  }
}

float CoinManager::DriftSpeed(const OreData& coin) const {
  // With a top speed of 6 and a ramp of 3 seconds, a coin registered 1 second ago has 2 left and
  // moves at 6 * (1 - 2/3) = 2.
  const auto rampLeft = static_cast<float>(coin.timeToReachedMaxVelocity - timing::Now());
  return coinFallingSpeed * (1 - InverseLerp(0, m_TimeToReachMaxVelocity, rampLeft));
}

void CoinManager::Drift(OreData& coin) {
  if (m_IsPlayerUsingMagnet && !coin.hasMagnetizedByPlayer) {
    coin.hasMagnetizedByPlayer = true;
    if (coin.trailRendererReference) coin.trailRendererReference->SetEnabled(true);
  }

  Transform& body = *coin.transformReference;
  const auto moveTowards = [&](Vec2 goal, float boost) {
    const float reach = DriftSpeed(coin) * timing::Delta() * boost * m_CurrentGameSpeed;
    body.SetPosition(MoveTowards({Vec2(body.Position()), 0}, {goal, 0}, reach));
  };
  // A caught coin is not destroyed on arrival; it waits for the player's collider to collect it.
  if (coin.hasMagnetizedByPlayer) {
    moveTowards(coinTargetedPosition->Position(), coinSpeedBoostOnMagnetized);
  } else {
    moveTowards(coin.destination, 1);
    if (glm::distance(Vec2(body.Position()), coin.destination) <= kArrivalDistance) body.object().Destroy();
  }
}

Routine CoinManager::MagnetAsPowerUpController() {
  m_IsPlayerUsingMagnet = true;
  magnetEffectAnimator->SetTrigger("ACTIVE");
  magnetEffectParticleSystem->Play();

  while (m_MagnetPowerUpDuration > kRoundingError) {
    while (GameManager::Instance->IsGamePaused()) co_await NextFrame();
    // Charged before the wait, so the time rounds up to whole ticks: 0.25 seconds take three of
    // them, or 0.3.
    m_MagnetPowerUpDuration -= kMagnetTick;
    co_await Seconds(kMagnetTick);
  }

  m_IsPlayerUsingMagnet = false;
  m_MagnetPowerUpDuration = 0;
  magnetEffectAnimator->SetTrigger("DEACTIVE");
  magnetEffectParticleSystem->Clear();
  co_await Seconds(kMagnetFadeOut);
  magnetEffectParticleSystem->Stop();
}

Routine CoinManager::PullInRemainingCoins() {
  co_await Seconds(kSweepDelay);
  DisableMagnetAsPowerUp();
  m_IsPlayerUsingMagnet = true;
  while (!m_ActiveCoinInMap.empty()) co_await EndOfFrame();
  m_IsPlayerUsingMagnet = false;
  StopCoinMovementController();
}

}  // namespace quorin::gameplay
