#pragma once

/// What the vendors issue for this application. Each is the CMake cache variable of the name beside it.
namespace build_settings {

extern const char* const kAdvertSdkKey;        ///< STUNT_ADVERT_SDK_KEY: a secret, never to be logged.
extern const char* const kInterstitialAdUnit;  ///< STUNT_INTERSTITIAL_AD_UNIT
extern const char* const kRewardedAdUnit;      ///< STUNT_REWARDED_AD_UNIT
extern const char* const kBannerAdUnit;        ///< STUNT_BANNER_AD_UNIT

// These are secrets, too.

extern const char* const kAttributionAppToken;        ///< STUNT_ATTRIBUTION_APP_TOKEN
extern const char* const kAttributionTestAppToken;    ///< STUNT_ATTRIBUTION_TEST_APP_TOKEN
extern const char* const kAttributionTestStartToken;  ///< STUNT_ATTRIBUTION_TEST_START_TOKEN

}  // namespace build_settings
