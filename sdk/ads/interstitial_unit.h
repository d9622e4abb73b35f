#pragma once

#include <utility>

#include "sdk/ads/full_screen_unit.h"

namespace KelvaneSDK {

/// The ad unit of the adverts between levels.
class MaxInterstitial final : public FullScreenUnit {
 public:
  explicit MaxInterstitial(std::string adUnitId)
      : FullScreenUnit(AdvertSdk::Format::Interstitial, std::move(adUnitId)) {}

  /// Does nothing when no advert is loaded.
  void ShowAd() {
    if (IsLoaded()) Show();
  }

  void LoadInterstitial() { Load(); }
};

}  // namespace KelvaneSDK
