/*
 * Creates one ad manager at the start of the game, shows the banner a second later and limits how
 * often interstitials appear. Two end times on the engine's clock block them: one is set by
 * showing an interstitial, the other when a rewarded ad reports back. `ShowInterstitialAd` goes
 * ahead only when both have passed.
 */
#include "sdk/ads/ad_manager.h"

#include <utility>

#include "platform/engine/device.h"
#include "platform/engine/timing.h"
#include "platform/locale/number_text.h"
#include "platform/scene/singleton.h"
#include "sdk/ads/advert_module.h"

using KelvaneSDK::MAXMan;

namespace ostaryn {
namespace {

/// The warning's sentence on one block; empty once that block has ended.
std::string DescribeBlock(const char* name, double end) {
  // Subtracted as double and only then narrowed, so that a large clock value does not cost the
  // difference its precision. With an end of 130 at time 100, 30 seconds remain.
  const auto remaining = static_cast<float>(end - timing::Now());
  if (remaining <= 0) return "";
  return fmt::format(" {} = {}s.", name, number_text::General(remaining, Device::Current().culture));
}

}  // namespace

void AdManager::OnGameStart() {
  SceneObject::Create("AdManager")->Add<AdManager>();
}

void AdManager::OnCreate() {
  if (KeepPersistentInstance(Instance, *this)) StartRoutine(ShowBannerSoon());
}

Routine AdManager::ShowBannerSoon() {
  co_await Seconds(1);
  ShowBannerAd();
}

bool AdManager::IsInterstitialReady() const {
  // The text doubles as the test: it is empty only when neither block is in force, and otherwise
  // the warning names each one that is.
  const std::string blocks = DescribeBlock("RemainingTimeForInterstitialInterval", _intervalEnd) +
                             DescribeBlock("RemainingTimeForInterstitialDelayAfterRV", _delayAfterRVEnd);
  if (!blocks.empty()) console::Warning("InterstitialAd is not ready.{}", blocks);
  return blocks.empty();
}

void AdManager::ShowInterstitialAd() {
  if (!IsInterstitialReady()) return;
  MAXMan::ShowInterstitial();
  // Counted from this call, whatever became of the ad.
  _intervalEnd = timing::Now() + kInterstitialInterval;
}

void AdManager::ShowRewardedAd(std::function<void(bool)> OnAdComplete) {
  MAXMan::ShowRV([self = Ref(this), OnAdComplete = std::move(OnAdComplete)](bool success) {
    // The delay begins when the ad reports back, successful or not. It is set before the caller's
    // function runs, so an interstitial requested from there is already blocked.
    self->_delayAfterRVEnd = timing::Now() + kInterstitialDelayAfterRV;
    if (OnAdComplete) OnAdComplete(success);
  });
}

void AdManager::ShowBannerAd() {
  MAXMan::ShowBanner();
}

void AdManager::HideBannerAd() {
  MAXMan::HideBanner();
}

}  // namespace ostaryn
