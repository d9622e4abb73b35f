#include "gameplay/economy/coins/coin_reward.h"

#include <algorithm>
#include <array>
#include <utility>

#include "gameplay/economy/coins/coin_attribute.h"
#include "gameplay/economy/game_manager.h"
#include "platform/engine/random.h"
#include "platform/render/camera.h"
#include "platform/scene/singleton.h"
#include "services/device/device_info_manager.h"

namespace quorin::gameplay {
namespace {

constexpr std::array kDenominations{1'000'000, 500'000, 250'000, 100'000, 25'000, 10'000, 2'500,
                                    1'000,     500,     250,     50,      25,     10,     5};

/// How far from the middle coins land, as a share of the view's size.
constexpr float kSpread = 0.36f;
/// Game seconds for which the shower keeps its spread for a next group.
constexpr float kSecondsToWaitForMore = 2;

/// One more for every five levels begun, up to level 100.
int PicksPerFrame(int level) {
  return (std::clamp(level, 0, 100) + 4) / 5 + 1;
}

}  // namespace

void CoinReward::AwardCoin(int currentLevel, std::int64_t amount, std::function<void()> onComplete) {
  const auto award =
      std::make_shared<Award>(currentLevel, amount, UnlockedTypes(currentLevel), std::move(onComplete));
  _awards.push_back(award);
  StartRoutine(AwardCoinController(award));
}

void CoinReward::AddCoinToUser(std::int64_t amount, Color color) {
  // An award may run on into a scene that has no camera, and keeps its last spread there.
  if (!IsSpawning() && Camera::Main()) {
    _spread = service::DeviceInfoManager::Instance->GetScaledValueForSprite(kSpread);
  }
  QueueCoins(amount, color, kDenominations);
}

void CoinReward::OnCreate() {
  if (KeepPersistentInstance(Instance, *this)) m_CoinListReference = object().GetOrAdd<OnDemandPrefab>();
}

Routine CoinReward::AwardCoinController(std::shared_ptr<Award> award) {
  while (award->rest > 0) {
    PickCoins(*award);
    if (award->rest > 0) co_await EndOfFrame();
  }
  std::erase(_awards, award);
  Finish(*award);
}

std::vector<CoinReward::CoinType> CoinReward::UnlockedTypes(int level) {
  // A template shows its values only in a copy. Under an inactive parent, the copies never come to life.
  const Ref<SceneObject> samples = object().CreateChild("Samples");
  samples->SetActive(false);
  samples->Destroy();

  std::vector<CoinType> types;
  for (const Item& item : m_CoinListReference->items) {
    if (item.requiredLevel > level) continue;
    const auto coin = item.obstaclePrefab->Instantiate(samples->transform())->Get<CoinAttribute>();
    if (coin->coinToBeAwarded > 0) {
      types.push_back({item.obstaclePrefab, coin->coinToBeAwarded, coin->particleColor});
    }
  }
  return types;
}

void CoinReward::PickCoins(Award& award) {
  std::vector<Ref<Template>> offered;
  for (const CoinType& type : award.types) offered.push_back(type.prefab);

  bool hasFoundAny = false;
  for (int pick = 0; pick < PicksPerFrame(award.level); ++pick) {
    const Ref<Template> picked = m_CoinListReference->GetObject(offered, award.level);
    if (!picked) {
      console::Info("###Found Null Coin To Reward");
      continue;
    }
    hasFoundAny = true;
    const CoinType& type = *std::ranges::find(award.types, picked, &CoinType::prefab);
    if (type.value > award.rest) continue;
    AddCoinToUser(type.value, type.color);
    award.rest -= type.value;
  }

  std::erase_if(award.types, [&](const CoinType& type) { return type.value > award.rest; });
  if (award.types.empty() || !hasFoundAny) PayInFewCoins(std::exchange(award.rest, 0));
}

void CoinReward::PayInFewCoins(std::int64_t amount) {
  // No coin type covers it, and coins of 1 would take a frame each.
  for (const int value : kDenominations) {
    AddCoinToUser(amount / value * value, kWhite);
    amount %= value;
  }
  AddCoinToUser(amount, kWhite);
}

void CoinReward::Finish(Award& award) {
  if (const std::function<void()> onComplete = std::exchange(award.onComplete, {})) onComplete();
}

CoinSpawner::Course CoinReward::NextCourse() {
  return {.parent = transform(),
          .target = {rng::Range(-_spread.x, _spread.x), rng::Range(-_spread.y, _spread.y)},
          .scatter = spawnRadius};
}

float CoinReward::SecondsToWaitForMore() const {
  return kSecondsToWaitForMore;
}

void CoinReward::PayWhatIsOwed() {
  CoinSpawner::PayWhatIsOwed();
  // Each award cut short still finishes, once all of them are paid.
  const std::vector<std::shared_ptr<Award>> cutShort = std::exchange(_awards, {});
  for (const std::shared_ptr<Award>& award : cutShort) {
    const std::int64_t rest = std::exchange(award->rest, 0);
    if (rest > 0) GameManager::Instance->UpdateInGameCurrency(static_cast<double>(rest));
  }
  for (const std::shared_ptr<Award>& award : cutShort) Finish(*award);
}

}  // namespace quorin::gameplay
