#pragma once

#include <functional>

#include "sdk/ads/full_screen_unit.h"

namespace KelvaneSDK {

/// The ad unit of the adverts that a player watches for a reward. It serves one request at a time.
class MaxRewarded final : public FullScreenUnit {
 public:
  explicit MaxRewarded(std::string adUnitId);

  /// `onComplete` hears once whether the reward was earned: at once, with false, when no advert is loaded or
  /// another request is being shown.
  void ShowAd(std::function<void(bool)> onComplete);

  void LoadRewardedAd() { Load(); }

  /// Gives the latest request its result.
  void OnRequestComplete(bool success);

 private:
  void SettleIfPending(bool success);

  std::function<void(bool)> _requestedActionOnComplete;
  bool _requestPending = false;
};

}  // namespace KelvaneSDK
