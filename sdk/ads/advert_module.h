#pragma once

#include <functional>

#include "platform/assets/template.h"
#include "sdk/start_up/id_keeper.h"
#include "sdk/start_up/kelvane_module.h"
#include "sdk/start_up/log_level.h"

namespace KelvaneSDK {

class MAXAdsHelperCanvasController;
class MaxBanner;
class MaxInterstitial;
class MaxRewarded;

/// The start-up module that makes the advert units, and the way to reach them.
///
/// Asking for a unit that does not exist, or not yet, logs an error.
class MAXMan final : public KelvaneModule {
 public:
  // The units, which last for the whole run. Each is empty until it has been made.

  static inline Ref<MaxInterstitial> interstitial;
  static inline Ref<MaxRewarded> rewarded;
  static inline Ref<MaxBanner> banner;

  static void ShowInterstitial();
  /// `onComplete` hears once whether the reward was earned.
  static void ShowRV(std::function<void(bool)> onComplete);
  static void ShowBanner() { SetBannerActive(true); }
  static void HideBanner() { SetBannerActive(false); }

  /// Shows a rewarded advert and logs its result.
  void TestRV();

  void InitializeSuperEarly(bool hasConsent, ReadyCallback onModuleReadyToUse) override;
  std::string LogColorCode() const override { return "9a8ffd"; }
  void ForceDisableLogs() override { ActiveLogLevel = LogLevel::None; }

  LogLevel ActiveLogLevel = LogLevel::None;
  bool showMaxMediationDebugger = false;
  bool enableTestUI = true;
  bool enableBannerSafeZone = false;
  IDKeeper interstitialUnitID;  ///< A unit is made only for a valid identifier.
  IDKeeper rewardedAdUnitID;
  IDKeeper bannerAdUnitID;
  Ref<Template> adsHelperCanvasPrefab;  ///< With a `MAXAdsHelperCanvasController` on its root.

  Ref<MAXAdsHelperCanvasController> helperCanvas;  ///< The copy, once the module has started.

 private:
  static void SetBannerActive(bool isActive);
  void CreateUnits() const;
  void CreateHelperCanvas();
  void Log(std::string_view line) const;
};

}  // namespace KelvaneSDK
