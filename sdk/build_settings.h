#pragma once

/// What the vendors issue for this application. Each is the CMake cache variable of the name beside it.
namespace build_settings {

extern const char* const kAdvertSdkKey;        ///< STUNT_ADVERT_SDK_KEY: a secret, never to be logged.
extern const char* const kInterstitialAdUnit;  ///< STUNT_INTERSTITIAL_AD_UNIT
extern const char* const kRewardedAdUnit;      ///< STUNT_REWARDED_AD_UNIT
extern const char* const kBannerAdUnit;        ///< STUNT_BANNER_AD_UNIT

}  // namespace build_settings
