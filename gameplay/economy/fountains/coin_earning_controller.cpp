/*
 * Earns amounts and shows them as pooled coins whose flights the base class advances. In HUD mode
 * an earning joins a stack, the next coin shown carries the whole stack, and its arrival credits
 * the wallet; otherwise the wallet is credited at once and the coin is only for show. A gate that
 * `Step` reopens after the gap limits how often coins appear. What no coin has taken is credited
 * when the level ends or `PayWhatIsOwed` runs.
 */
#include "gameplay/economy/fountains/coin_earning_controller.h"

#include <utility>

#include "gameplay/economy/game_manager.h"
#include "gameplay/time/tick.h"
#include "platform/engine/random.h"
#include "platform/math/scalar.h"

namespace quorin::gameplay {
namespace {

constexpr float kLongestGap = 0.1f;
constexpr float kShortestGap = 0.01f;

}  // namespace

void CoinEarningController::PreProcess(double baseAmount, float upgradeProgression) {
  m_TimeManagerReference = TimeController::Instance;
  // Set before the early return, so that a running level also takes the new gap. A progression of
  // 0.5 gives 0.055 seconds.
  m_BufferTimeForCoinEarn = Lerp(kLongestGap, kShortestGap, upgradeProgression);
  if (!BeginLevel(baseAmount)) return;
  m_IsCoinEarnAllow = true;
  _spin = {rng::Range(-1, 1), rng::Range(-1, 1), rng::Range(-1, 1)};
}

void CoinEarningController::PostProcess() {
  EarningFountain::PostProcess();
  CreditStack();
}

void CoinEarningController::AddCoinToUser(Vec3 spawn, Vec3 displacement, Vec3 direction, double multiplier,
                                          bool bypassGap) {
  // With a base amount of 10 in HUD mode, the first earning flies off as 10, two more within the
  // gap wait as 20, and the next one after the gap makes a coin worth 30.
  const double amount = AmountFor(multiplier);
  if (isMoveTowardsHUD) {
    m_NumberOfCoinStackedToUpdateInUI += amount;
  } else {
    _earnedOnThisLevel += amount;
    GameManager::Instance->UpdateInGameCurrencyAnimated(amount);
  }
  // After the level there may be no next coin to wait for.
  if (m_IsCoinEarnAllow || bypassGap || !IsLevelRunning()) ShowCoin(spawn, displacement, direction);
}

void CoinEarningController::AddMultipleCoinToUser(int count, Vec3 spawn, Vec3 displacement, Vec3 direction,
                                                  double multiplier, float delay) {
  const MultipleCoinAddController row{count, spawn, displacement, direction, multiplier};
  StartRoutine(MultipleCoinAddController::ControllerForAddingCoin(row, delay));
}

Routine CoinEarningController::MultipleCoinAddController::ControllerForAddingCoin(
    MultipleCoinAddController row, float delay) {
  for (int added = 0; added < row.m_NumberOfCoin; ++added) {
    if (added > 0) co_await RealSeconds(delay);
    Instance->AddCoinToUser(row.m_CoinSpawnPosition, row.m_InitialPositionDisplacement,
                            row.m_InitialDirection, row.m_Multiplier, row.m_ByPassCoinSpawningRule);
  }
}

void CoinEarningController::ShowCoin(Vec3 spawn, Vec3 displacement, Vec3 direction) {
  Transform& coin = coinContainer->Pop()->transform();
  coin.SetRotation(Euler(direction));

  Flight& flight = Launch(coin, spawn, displacement);
  flight.isInitialDisplacementComplete = animationPosition == kZero;
  flight.amountOwed = std::exchange(m_NumberOfCoinStackedToUpdateInUI, 0);
  if (isMoveTowardsHUD) {
    flight.initialDistanceFromDisplacementToTarget =
        glm::distance(EarningFountain::EndPoint(flight), EndPoint(flight));
  }
  m_IsCoinEarnAllow = false;
  m_CurrentBufferTimeForCoinEarn = m_BufferTimeForCoinEarn;
}

void CoinEarningController::CreditStack() {
  if (m_NumberOfCoinStackedToUpdateInUI == 0) return;
  _earnedOnThisLevel += m_NumberOfCoinStackedToUpdateInUI;
  GameManager::Instance->UpdateInGameCurrency(std::exchange(m_NumberOfCoinStackedToUpdateInUI, 0));
}

Wait CoinEarningController::NextStep() const {
  return RealSeconds(kTick);
}

void CoinEarningController::Step() {
  // The step that brings the countdown to 0 or below does not open the gate yet; the one after it
  // does.
  if (m_CurrentBufferTimeForCoinEarn > 0) {
    m_CurrentBufferTimeForCoinEarn -= kTick;
  } else {
    m_IsCoinEarnAllow = true;
  }
  // A coin may be earned before the first level has taken the controller, or before there was one.
  if (!m_TimeManagerReference) m_TimeManagerReference = TimeController::Instance;
  AdvanceFlights(coinMovementSpeed, m_TimeManagerReference->GetAbsoluteDeltaTime());
}

Vec3 CoinEarningController::EndPoint(const Flight& flight) const {
  // The anchor is read anew on each call, so coins follow a HUD that moves.
  return isMoveTowardsHUD ? coinHUDTransformReference->Position() : EarningFountain::EndPoint(flight);
}

void CoinEarningController::Pose(const Flight& flight, float progress) {
  Transform& coin = *flight.display;
  // Normalizing keeps rounding errors from building up over many small turns.
  coin.SetLocalRotation(glm::normalize(coin.LocalRotation() * Euler(_spin * coinRotationSpeed)));
  // Progress weighs the curve on both legs. A curve value of 0.5 at progress 0.5 gives a scale of
  // 0.75 on the last leg and 0.25 on the first.
  coin.SetLocalScale(flight.isInitialDisplacementComplete
                         ? Lerp(1.f, curveForCoinScalingTowardsEndPoint.Evaluate(progress), progress)
                         : curveForCoinScalingTowardsAnimationPoint.Evaluate(progress) * progress);
}

void CoinEarningController::Arrive(const Flight& flight) {
  if (flight.isOfThisLevel) _earnedOnThisLevel += flight.amountOwed;
  // The debt is paid even when the coin was destroyed on the way; only the return to the pool
  // needs the object.
  if (flight.amountOwed != 0) GameManager::Instance->UpdateInGameCurrencyAnimated(flight.amountOwed);
  if (flight.display) coinContainer->PushPreloadedPrefab(flight.display->object());
}

void CoinEarningController::PayWhatIsOwed() {
  EarningFountain::PayWhatIsOwed();
  CreditStack();
}

}  // namespace quorin::gameplay
