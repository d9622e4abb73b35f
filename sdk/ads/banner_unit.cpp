/*
 * Creates the banner and runs a routine that brings the SDK into line with the flag that SetActive
 * leaves behind.
 */
#include "sdk/ads/banner_unit.h"

#include <utility>

#include "platform/vendor/advert_sdk.h"
#include "sdk/centralizer.h"

namespace KelvaneSDK {

MaxBanner::MaxBanner(std::string adUnitId, Color backgroundColor) : _adUnitId(std::move(adUnitId)) {
  AdvertSdk::Current().CreateBanner(_adUnitId, AdvertSdk::BannerPosition::BottomCenter);
  AdvertSdk::Current().SetBannerBackgroundColor(_adUnitId, backgroundColor);
  Centralizer::Instance()->StartRoutine(Control(this));
}

Routine MaxBanner::Control(Ref<MaxBanner> banner) {
  // Tested on every pass, so the routine ends once the unit is gone.
  while (banner) {
    // A banner that is wanted and shown is checked every frame, so hiding it takes effect on the
    // next one. Showing it may wait out the one-second pause.
    if (banner->_enabledSetByDeveloper && banner->_sdkThinksEnabled) {
      co_await NextFrame();
    } else {
      // An unwanted banner is hidden again and again, in case the SDK has brought it back.
      banner->TellSdk();
      co_await Seconds(1);
    }
  }
}

void MaxBanner::TellSdk() {
  _sdkThinksEnabled = _enabledSetByDeveloper;
  if (_sdkThinksEnabled) {
    AdvertSdk::Current().ShowBanner(_adUnitId);
  } else {
    AdvertSdk::Current().HideBanner(_adUnitId);
  }
}

}  // namespace KelvaneSDK
