#pragma once

#include <functional>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"

namespace ostaryn {

/// The game's advert service. It asks for the banner once, a second after it is made, and keeps interstitials
/// at least 15 s of game time from each other and from the result of a rewarded advert.
class AdManager final : public Component {
 public:
  static inline Ref<AdManager> Instance;

  /// The load-time entry point.
  static void OnGameStart();

  /// When it is false, a warning says how long is left.
  bool IsInterstitialReady() const;

  /// An accepted request holds back the next one even if no advert was there to show.
  void ShowInterstitialAd();
  /// `OnAdComplete` hears once whether the reward was earned.
  void ShowRewardedAd(std::function<void(bool)> OnAdComplete);
  void ShowBannerAd();
  void HideBannerAd();

  void OnCreate() override;

 private:
  static constexpr float kInterstitialInterval = 15;
  static constexpr float kInterstitialDelayAfterRV = 15;

  Routine ShowBannerSoon();

  // The game times at which the two blocks on interstitials end.

  double _intervalEnd = 0;
  double _delayAfterRVEnd = 0;
};

}  // namespace ostaryn
