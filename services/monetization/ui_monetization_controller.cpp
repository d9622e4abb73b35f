/*
 * Runs a rewarded offer as a loop: while the booster is inactive and an advert is ready it shows
 * an offer panel for a few seconds, and while the booster is active it counts the time down. The
 * button asks for the advert, whose reward callback writes the remaining time and the active flag
 * to the preferences. The loop learns of the reward only by reading those keys, which also lets a
 * countdown go on after a restart.
 */
#include "services/monetization/ui_monetization_controller.h"

#include "platform/animation/animator.h"
#include "platform/engine/random.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/monetization/universal_ads_controller.h"

namespace quorin::gameplay::service {
namespace {

constexpr const char* kAppear = "APPEAR";
constexpr const char* kDisappear = "DISAPPEAR";

constexpr int kShortestOfferSeconds = 5;
constexpr int kLongestOfferSeconds = 9;

std::string ActiveKey(const std::string& booster) {
  return "TRACKER_FOR_ACTIVE_" + booster + "_MONETIZATION";
}

std::string RemainingTimeKey(const std::string& booster) {
  return "TRACKER_FOR_REMAINING_TIME_" + booster;
}

bool IsAdvertReady() {
  return UniversalAdsController::Instance->IsRewardedVideoAdReady();
}

std::string CountdownText(int seconds) {
  // 125 gives "02:05"; minutes do not roll over into hours, so 3600 gives "60:00".
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void UIMonetizationController::StartMonetizationController() {
  // A loop that was stopped but has not noticed yet simply goes on.
  m_IsMonetizationControllerRunning = true;
  _loop.StartIfIdle(*this, RunLoop());
}

void UIMonetizationController::StopMonetizationController() {
  m_IsMonetizationControllerRunning = false;
  if (panelForOffer->IsActive() || panelForPurchased->IsActive()) {
    panelAnimatorReference->SetTrigger(kDisappear);
  }
}

bool UIMonetizationController::IsMonetizationActive() const {
  return prefs::GetInt(ActiveKey(trackerName)) == 1;
}

void UIMonetizationController::OnCreate() {
  adButton->onClick.Add(this, &UIMonetizationController::RequestAdvert);
}

void UIMonetizationController::RequestAdvert() {
  if (!IsAdvertReady() || IsMonetizationActive()) return;

  // The advert outlives scenes, and so may outlive this panel; the viewer is owed the booster all the same.
  const auto grant = [self = Ref(this), booster = trackerName, seconds = durationForMonetization] {
    // The time is stored before the flag, because an active booster with no seconds left would
    // never reach the step that clears the flag.
    prefs::SetInt(RemainingTimeKey(booster), seconds);
    prefs::SetInt(ActiveKey(booster), 1);
    if (self) self->OnMonetizationStart.Raise();
  };
  UniversalAdsController::Instance->ShowRewardVideoAd(grant);
}

Routine UIMonetizationController::RunLoop() {
  // The flag is read only between rounds, so after a stop the offer or countdown in progress still
  // finishes.
  while (m_IsMonetizationControllerRunning) {
    if (IsMonetizationActive()) {
      co_await CountDown();
    } else if (IsAdvertReady()) {
      co_await Offer();
    } else {
      // Without this wait the loop would spin without ever suspending while no advert is ready.
      co_await Seconds(1);
    }
  }
}

Routine UIMonetizationController::Offer() {
  co_await Seconds(rng::Range(0.6f, 0.8f) * randomDelayOnOffer);
  ShowOfferFace(true);
  panelAnimatorReference->SetTrigger(kAppear);

  const int seconds = rng::Integer(kShortestOfferSeconds, kLongestOfferSeconds + 1);
  for (int waited = 0; waited < seconds && !IsMonetizationActive(); ++waited) co_await Seconds(1);
  if (!IsMonetizationActive()) panelAnimatorReference->SetTrigger(kDisappear);
}

Routine UIMonetizationController::CountDown() {
  // A countdown picked up from the preferences after a restart has had no reward callback in this
  // run, so the event is raised here too.
  OnMonetizationStart.Raise();
  ShowOfferFace(false);
  panelAnimatorReference->SetTrigger(kAppear);

  for (int ticks = prefs::GetInt(RemainingTimeKey(trackerName)); ticks > 0; --ticks) {
    remainingTimeText->text = CountdownText(prefs::GetInt(RemainingTimeKey(trackerName)));
    co_await Seconds(1);
    DeductOneSecond();
  }

  panelAnimatorReference->SetTrigger(kDisappear);
  co_await Seconds(rng::Range(0.5f, 1) * randomDelayOnOffer);
  ShowOfferFace(true);
}

void UIMonetizationController::DeductOneSecond() {
  const int remaining = prefs::GetInt(RemainingTimeKey(trackerName));
  if (remaining <= 0) return;
  prefs::SetInt(RemainingTimeKey(trackerName), remaining - 1);
  // From 2 the stored time becomes 1 and the booster goes on; from 1 it becomes 0, the flag is
  // cleared and the end is announced.
  if (remaining > 1) return;
  prefs::SetInt(ActiveKey(trackerName), 0);
  OnMonetizationEnd.Raise();
}

void UIMonetizationController::ShowOfferFace(bool isOffer) {
  panelForOffer->SetActive(isOffer);
  panelForPurchased->SetActive(!isOffer);
}

}  // namespace quorin::gameplay::service
