#pragma once

#include <utility>

#include "sdk/ads/max_full_screen_unit.h"

namespace KelvaneSDK {

/// The ad unit of the adverts between levels.
class MaxInterstitial final : public MaxFullScreenUnit {
 public:
  explicit MaxInterstitial(std::string adUnitId)
      : MaxFullScreenUnit(AdvertSdk::Format::Interstitial, std::move(adUnitId)) {}

  /// Does nothing when no advert is loaded.
  void ShowAd() {
    if (IsLoaded()) Show();
  }

  void LoadInterstitial() { Load(); }
};

}  // namespace KelvaneSDK
