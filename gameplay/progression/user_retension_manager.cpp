/*
 * Turns time away from the game into an offer of coins. Losing focus stores the date and time and
 * marks a reward as due; creation or regained focus then allows it, measures the absence and, if
 * that is long enough, starts the panel routine. The routine rolls an amount, wires both claim
 * buttons and polls until GiveAward marks the award as picked. What must survive a restart is kept
 * in preferences, and the state of an open panel in two members.
 */
#include "gameplay/progression/user_retension_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/math/math_function.h"
#include "gameplay/economy/coins/coin_reward.h"
#include "platform/animation/animator.h"
#include "platform/engine/device.h"
#include "platform/engine/random.h"
#include "platform/math/scalar.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace quorin::gameplay {
namespace {

using Manager = UserRetensionManager;

/// Where each part of the moment of leaving is stored.
constexpr std::array kLeavingTimeKeys{
    std::pair{&Manager::YEAR_REFERENCE_ON_APPLICATION_PAUSE, &CalendarTime::year},
    std::pair{&Manager::MONTH_REFERENCE_ON_APPLICATION_PAUSE, &CalendarTime::month},
    std::pair{&Manager::DAY_REFERENCE_ON_APPLICATION_PAUSE, &CalendarTime::day},
    std::pair{&Manager::HOUR_REFERENCE_ON_APPLICATION_PAUSE, &CalendarTime::hour},
    std::pair{&Manager::MINIUTE_REFERENCE_ON_APPLICATION_PAUSE, &CalendarTime::minute},
};

constexpr float kPanelTick = 0.25f;
constexpr int kLargestReward = 100'000'000;
constexpr int kBonusSkill = 3;

/// The whole part of a cost, which may have grown beyond any float.
float WholeCost(const SkillTree& skills, int row) {
  constexpr double kLargestCost = 1e18;
  // Limited while still a double, because converting a value outside the range of float is
  // undefined.
  return static_cast<float>(std::trunc(std::min(skills.GetUpgradeCostForNextLevel(row), kLargestCost)));
}

std::string Money(std::int64_t amount) {
  return core::MathFunction::GetCurrencyInFormat(static_cast<double>(amount));
}

}  // namespace

void UserRetensionManager::OnApplicationLostFocus() {
  const CalendarTime now = Device::Current().now().Calendar();
  for (const auto& [key, part] : kLeavingTimeKeys) prefs::SetInt(this->*key, now.*part);
  SetUserToBeAwrdedForReturn();
}

void UserRetensionManager::OnApplicationRetainFocus() {
  SetUserAllowedToBeRewardedAsFocusRegain();
  if (!IsUserInGame()) ShowPanelForAwardUserForRetain();
}

void UserRetensionManager::ShowPanelForAwardUserForRetain() {
  // A panel on screen turns one request away, and waits on for its claim.
  if (std::exchange(m_IsShowingAwardPanel, false)) return;
  const float absence = CalculateAbscenceInMinute();
  if (absence >= rewardThreshold && IsUserAllowedToBeRewarded() && IsUserBeAwrdedForReturn()) {
    StartRoutine(RunPanel(absence));
  }
}

// No seconds are stored, so the absence runs from the start of the minute of leaving: from
// 10:05:50 to 10:06:05 counts as 65 seconds, which makes one minute.
float UserRetensionManager::CalculateAbscenceInMinute() const {
  const DateTime now = Device::Current().now();
  CalendarTime left = now.Calendar();
  left.second = 0;
  // A part that is not stored falls back to the present one. With nothing stored, the difference
  // is only the seconds of the current minute.
  for (const auto& [key, part] : kLeavingTimeKeys) left.*part = prefs::GetInt(this->*key, left.*part);

  // Stored parts that make no valid moment count as no absence.
  const int minutes = ToInt((now - DateTime::From(left).value_or(now)).TotalMinutes());
  // With a maximum of 480 minutes, 120 give 0.25, and 480 or more give 1. The test comes first, so
  // a maximum of 0 gives 1 for 0 minutes and does not divide 0 by 0.
  if (minutes >= maximumDelayCounter) return 1;
  return static_cast<float>(minutes) / static_cast<float>(maximumDelayCounter);
}

void UserRetensionManager::GiveAward(std::int64_t rewardAmount, int currentLevel) {
  // Returns with m_IsAwardPicked still unset, so the panel stays open and its buttons keep
  // working.
  if (!CoinReward::Instance) {
    console::Error("The reward for coming back cannot be paid without a CoinReward");
    return;
  }
  // Set before the payout is requested: it lets RunPanel close the panel and stops the other
  // button from paying too.
  m_IsAwardPicked = true;
  // The shower outlives scenes, and so may outlive this manager.
  CoinReward::Instance->AwardCoin(
      currentLevel, rewardAmount,
      [self = Ref(this), allowed = IS_USER_ALLOWED_TO_BE_REWARDED, awarded = IS_USER_AWARDED_FOR_RETURN] {
        // Works on captured copies of the keys, since the members are gone if the manager is.
        prefs::SetInt(allowed, 0);
        prefs::SetInt(awarded, 1);
        if (self) self->holderReference->SetActive(false);
      });
  // Or else the manager of the next scene would offer the same absence again.
  for (const auto& [key, part] : kLeavingTimeKeys) prefs::DeleteKey(this->*key);
}

bool UserRetensionManager::IsUserInGame() const {
  return prefs::GetInt(IS_USER_IN_GAME) == 1;
}

void UserRetensionManager::SetUserStateAsInGame() const {
  prefs::SetInt(IS_USER_IN_GAME, 1);
}

void UserRetensionManager::SetUserAsOutGame() const {
  prefs::SetInt(IS_USER_IN_GAME, 0);
}

bool UserRetensionManager::IsUserAllowedToBeRewarded() const {
  return prefs::GetInt(IS_USER_ALLOWED_TO_BE_REWARDED) == 1;
}

void UserRetensionManager::SetUserAllowedToBeRewardedAsFocusRegain() const {
  prefs::SetInt(IS_USER_ALLOWED_TO_BE_REWARDED, 1);
}

void UserRetensionManager::SetUserPreventToBeRewardedAsFocusLost() const {
  prefs::SetInt(IS_USER_ALLOWED_TO_BE_REWARDED, 0);
}

bool UserRetensionManager::IsUserBeAwrdedForReturn() const {
  return prefs::GetInt(IS_USER_AWARDED_FOR_RETURN) == 1;
}

void UserRetensionManager::SetUserToBeAwrdedForReturn() const {
  prefs::SetInt(IS_USER_AWARDED_FOR_RETURN, 1);
}

void UserRetensionManager::ResetUserToBeAwrdedForReturn() const {
  prefs::SetInt(IS_USER_AWARDED_FOR_RETURN, 0);
}

void UserRetensionManager::OnCreate() {
  Instance = this;
  SetUserAllowedToBeRewardedAsFocusRegain();
  // A launch counts as a return too, with the flags and the time left by the previous run. Unlike
  // regained focus, it does not look at the in-game flag.
  ShowPanelForAwardUserForRetain();
}

void UserRetensionManager::OnFocus(bool hasFocus) {
  console::Info("Focus : {}", hasFocus ? "YES" : "NO");
  if (hasFocus) {
    OnApplicationRetainFocus();
  } else {
    OnApplicationLostFocus();
  }
}

Routine UserRetensionManager::RunPanel(float absence) {
  co_await Seconds(kPanelTick);
  // Cleared before the offer, as a value left from an earlier claim would close the new panel at
  // once.
  m_IsAwardPicked = false;
  m_IsShowingAwardPanel = true;
  Offer(RollReward(absence));

  while (!m_IsAwardPicked) co_await Seconds(kPanelTick);
  offlineRewardAnimator->SetTrigger("DISAPPEAR");
  animatorForClaimRewardWithAd->SetTrigger("DEACTIVE");
  co_await Seconds(kPanelTick);
  m_IsShowingAwardPanel = false;
}

std::int64_t UserRetensionManager::RollReward(float absence) const {
  const SkillTree& skills = *playerSkillTree;
  const float firstCost = WholeCost(skills, 0);
  const float secondCost = WholeCost(skills, 1);
  // Three quarters of the first cost, plus up to a quarter of the gap between the two: costs of
  // 100 and 200 give 75 to 100.
  const float base =
      std::nearbyint(rng::Range(0, 0.25f) * std::abs(firstCost - secondCost)) + std::trunc(0.75f * firstCost);

  // The last quarter comes once the bonus skill is past half of its maximum.
  const auto bonusLevel = static_cast<float>(skills.GetCurrentLevelOfSkill(kBonusSkill));
  const auto bonusMaximum = static_cast<float>(skills.GetMaximumLevelOfSkill(kBonusSkill));
  // Comes out as 0 or 1 for levels up to the maximum. Level 5 of 10 gives 0.5, which rounds to the
  // even 0, and level 6 gives 1. A maximum of 0 means no bonus and avoids the division.
  const float bonus = bonusMaximum != 0 ? std::nearbyint(bonusLevel / bonusMaximum) : 0;
  // For a base of 100 and an absence of 0.5, this is 50 with the bonus, and 37.5, rounded to 38,
  // without it.
  return std::min(ToInt(std::nearbyint(absence * (0.25f * base * bonus + 0.75f * base))), kLargestReward);
}

// Both buttons are wired before the panel is switched on, so no click on it can claim an earlier
// offer's amount.
void UserRetensionManager::Offer(std::int64_t reward) {
  WireClaim(*claimRewardButton, "Claim", reward);
  WireClaim(*claimRewardWithAdButton, "Claim with Ad", 2 * reward);
  holderReference->SetActive(true);
  offlineRewardAnimator->SetTrigger("APPEAR");
  awardAmountText->text = fmt::format(" {} ({})", Money(reward), Money(2 * reward));
  animatorForClaimRewardWithAd->SetTrigger("ACTIVE");
}

void UserRetensionManager::WireClaim(Button& button, const char* name, std::int64_t amount) {
  // Without this, the handler of an earlier offer would stay on the button with its old amount.
  button.onClick.Clear();
  button.onClick.Add(this, [=, this] {
    // Both buttons share this flag, so one offer is paid once, even if both are clicked before
    // RunPanel next polls.
    if (m_IsAwardPicked) return;
    console::Info("{}", name);
    GiveAward(amount, 0);
  });
}

}  // namespace quorin::gameplay
