/*
 * Builds an advert unit for each identifier that is valid and passes show requests on to it.
 * Start-up makes the units first, then the helper canvas, and reports the module ready last, so
 * that whoever waits for the report finds the references already set. The static entry points work
 * through those references, and an empty one turns a request into a logged error. The canvas
 * buttons lead to the same entry points as the game's own calls.
 */
#include "sdk/ads/advert_module.h"

#include <optional>
#include <utility>

#include "sdk/ads/banner_unit.h"
#include "sdk/ads/helper_canvas.h"
#include "sdk/ads/interstitial_unit.h"
#include "sdk/ads/rewarded_unit.h"
#include "sdk/centralizer.h"
#include "sdk/start_up/string_debug.h"

namespace KelvaneSDK {
namespace {

constexpr float kDebuggerDelaySeconds = 5;

/// Owns the units, so that they do not depend on the module that made them.
struct Units {
  std::optional<MaxInterstitial> interstitial;
  std::optional<MaxRewarded> rewarded;
  std::optional<MaxBanner> banner;
};

}  // namespace

void MAXMan::ShowInterstitial() {
  if (interstitial) {
    interstitial->ShowAd();
  } else {
    console::Error("interstitial AD not setup!");
  }
}

void MAXMan::ShowRV(std::function<void(bool)> onComplete) {
  if (rewarded) {
    rewarded->ShowAd(std::move(onComplete));
  } else {
    // A missing unit still answers false, so that a caller waiting for the result can carry on.
    console::Error("rewarded AD not setup!");
    if (onComplete) onComplete(false);
  }
}

void MAXMan::SetBannerActive(bool isActive) {
  if (banner) {
    banner->SetActive(isActive);
  } else {
    console::Error("banner AD not setup!");
  }
}

void MAXMan::TestRV() {
  // The result may come long after this call has returned, so the lambda carries its own Ref to
  // the module.
  ShowRV([self = Ref(this)](bool success) {
    self->Log(fmt::format("RV completed with success result: {0}", success ? "True" : "False"));
  });
}

void MAXMan::InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) {
  Log("Max init");
  CreateUnits();
  if (showMaxMediationDebugger) {
    Centralizer::Add_DelayedAct([] { AdvertSdk::Current().ShowMediationDebugger(); }, kDebuggerDelaySeconds);
  }
  CreateHelperCanvas();
  ReportReady(onModuleReadyToUse);
}

void MAXMan::CreateUnits() const {
  Units& units = EngineState<Units>();
  // `emplace` returns the unit inside `units`, and the static reference is pointed at that object.
  // With an invalid identifier neither is touched.
  if (interstitialUnitID.isValid()) interstitial = units.interstitial.emplace(interstitialUnitID.id());
  if (rewardedAdUnitID.isValid()) rewarded = units.rewarded.emplace(rewardedAdUnitID.id());
  if (bannerAdUnitID.isValid()) banner = units.banner.emplace(bannerAdUnitID.id(), kWhite);
}

void MAXMan::CreateHelperCanvas() {
  helperCanvas = adsHelperCanvasPrefab->Instantiate(transform())->Get<MAXAdsHelperCanvasController>();
  helperCanvas->testCanvas->SetActive(enableTestUI);
  helperCanvas->bannerSafeZone->SetActive(enableBannerSafeZone);
  helperCanvas->showBanner->onClick.Add(ShowBanner);
  helperCanvas->hideBanner->onClick.Add(HideBanner);
  helperCanvas->showInterStitial->onClick.Add(ShowInterstitial);
  // TestRV logs through the module and so is bound to this instance, while the other three
  // handlers are static.
  helperCanvas->showRV->onClick.Add(this, &MAXMan::TestRV);
}

void MAXMan::Log(std::string_view line) const {
  if (ActiveLogLevel >= LogLevel::Important) StringDebug::Log(line, LogColorCode());
}

}  // namespace KelvaneSDK
