/*
 * Turns amounts into queued groups of equal coins, and launches them from one routine that serves
 * one group a frame. A group with coins left goes to the back of the queue, so a large amount does
 * not hold up a small one. The spawner owes only what is still queued; a launched coin owes its
 * own value.
 */
#include "gameplay/economy/coins/coin_spawner.h"

#include <algorithm>
#include <utility>

#include "gameplay/economy/coins/coin_movement.h"
#include "gameplay/economy/game_manager.h"
#include "platform/engine/random.h"
#include "platform/engine/timing.h"

namespace quorin::gameplay {
namespace {

float Scattered(float center, float scatter) {
  const float side = rng::Value() > 0.5f ? 1 : -1;
  return center + side * rng::Range(0, scatter);
}

}  // namespace

void CoinSpawner::QueueCoins(std::int64_t amount, Color color, std::span<const int> denominations) {
  if (amount < 1) return;
  // The first match wins, so the order of `denominations` decides the coin size. With 10,000,
  // 2,500 and 1,000 listed in that order, 7,500 becomes 3 coins of 2,500.
  const auto fitting = std::ranges::find_if(denominations, [=](int value) { return amount % value == 0; });
  const int value = fitting != denominations.end() ? *fitting : 1;
  m_CoinData.push_back({.numberOfCoinToBeSpawned = amount / value,
                        .coinValue = value,
                        .coinColor = color,
                        .coinSpawnDelay = 1 / static_cast<double>(amount),
                        .timeForNextCoinSpawn = timing::Now()});
  _spawner.StartIfIdle(*this, AddCoinToUserController());
}

void CoinSpawner::PayWhatIsOwed() {
  for (const CoinData& group : std::exchange(m_CoinData, {})) {
    GameManager::Instance->UpdateInGameCurrency(static_cast<double>(group.numberOfCoinToBeSpawned) *
                                                group.coinValue);
  }
}

Routine CoinSpawner::AddCoinToUserController() {
  // The wait for more counts from the last group served. With a wait of 0, the routine ends at the
  // first check that finds the queue empty.
  for (double lastServed = timing::Now();
       !m_CoinData.empty() || timing::Now() - lastServed < SecondsToWaitForMore();) {
    if (!m_CoinData.empty()) {
      ServeNextGroup();
      lastServed = timing::Now();
    }
    co_await EndOfFrame();
  }
}

void CoinSpawner::ServeNextGroup() {
  CoinData group = m_CoinData.front();
  // The test is strict, so a group's first coin leaves only once the clock has passed the moment
  // of queueing. A group that is not due still uses up its turn and this frame.
  if (timing::Now() > group.timeForNextCoinSpawn) {
    Launch(group.coinValue, group.coinColor);
    --group.numberOfCoinToBeSpawned;
    group.timeForNextCoinSpawn = timing::Now() + group.coinSpawnDelay;
  }
  m_CoinData.pop_front();
  if (group.numberOfCoinToBeSpawned > 0) m_CoinData.push_back(group);
}

void CoinSpawner::Launch(int value, Color color) {
  const Course course = NextCourse();
  const Ref<SceneObject> coin = coinPrefeb->Instantiate(course.start);
  if (course.coinName) coin->name = course.coinName;
  const Vec2 landingPoint{Scattered(course.target.x, course.scatter),
                          Scattered(course.target.y, course.scatter)};
  coin->Get<CoinMovement>()->StartCoinMovement(coinInfoParent, coinInfoPrefab, course.parent, landingPoint,
                                               color, value);
}

}  // namespace quorin::gameplay
