#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/routine/routine.h"

namespace KelvaneSDK {

/// The ad unit of the banner at the bottom of the screen. It changes at most once a second.
class MaxBanner final : public Referable {
 public:
  MaxBanner(std::string adUnitId, Color backgroundColor);

  void SetActive(bool enable) { _enabledSetByDeveloper = enable; }
  bool bannerShouldBeEnabled() const { return _enabledSetByDeveloper; }

 private:
  static Routine Control(Ref<MaxBanner> banner);
  void TellSdk();

  std::string _adUnitId;
  bool _enabledSetByDeveloper = false;
  bool _sdkThinksEnabled = false;
};

}  // namespace KelvaneSDK
