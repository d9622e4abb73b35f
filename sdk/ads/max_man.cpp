/*
 * Starts the advert units and routes the game's requests to them. Each entry point looks its unit
 * up in the engine state at the moment of the call, so no reference has to be kept in step with
 * the units. A unit exists only after CreateUnits has run with a valid identifier; until then a
 * request ends in a logged error. Start-up reports ready last, when units and canvas are both in
 * place.
 */
#include "sdk/ads/max_man.h"

#include <optional>
#include <utility>

#include "sdk/ads/max_ads_helper_canvas_controller.h"
#include "sdk/ads/max_banner.h"
#include "sdk/ads/max_interstitial.h"
#include "sdk/ads/max_rewarded.h"
#include "toolkit/timing/centralizer.h"

namespace KelvaneSDK {
namespace {

constexpr float kDebuggerDelaySeconds = 5;

// The units are built in place and must stay there: their constructors give their own address to
// the SDK's events or to a routine, and a moved unit would not be the one registered.
struct Units {
  std::optional<MaxInterstitial> interstitial;
  std::optional<MaxRewarded> rewarded;
  std::optional<MaxBanner> banner;
};

}  // namespace

void MAXMan::ShowInterstitial() {
  auto& interstitial = EngineState<Units>().interstitial;
  if (!interstitial) return console::Error("interstitial AD not setup!");
  interstitial->ShowAd();
}

void MAXMan::ShowRV(std::function<void(bool)> onComplete) {
  if (auto& rewarded = EngineState<Units>().rewarded) return rewarded->ShowAd(std::move(onComplete));
  console::Error("rewarded AD not setup!");
  // Without a unit the request counts as not rewarded, so the caller gets an answer here too; an
  // empty callback is skipped.
  if (onComplete) onComplete(false);
}

void MAXMan::SetBannerActive(bool isActive) {
  auto& banner = EngineState<Units>().banner;
  if (!banner) return console::Error("banner AD not setup!");
  banner->SetActive(isActive);
}

void MAXMan::TestRV() {
  ShowRV([self = Ref(this)](bool success) {
    self->Log(fmt::format("RV completed with success result: {0}", success ? "True" : "False"));
  });
}

void MAXMan::InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) {
  Log("Max init");
  CreateUnits();
  if (showMaxMediationDebugger) {
    // The debugger opens after a delay, and start-up goes on without waiting for it.
    Centralizer::Add_DelayedAct([] { AdvertSdk::Current().ShowMediationDebugger(); }, kDebuggerDelaySeconds);
  }
  CreateHelperCanvas();
  ReportReady(onModuleReadyToUse);
}

void MAXMan::CreateUnits() const {
  Units& units = EngineState<Units>();
  if (interstitialUnitID.isValid()) units.interstitial.emplace(interstitialUnitID.id());
  if (rewardedAdUnitID.isValid()) units.rewarded.emplace(rewardedAdUnitID.id());
  if (bannerAdUnitID.isValid()) units.banner.emplace(bannerAdUnitID.id(), kWhite);
}

void MAXMan::CreateHelperCanvas() {
  helperCanvas = adsHelperCanvasPrefab->Instantiate(transform())->Get<MAXAdsHelperCanvasController>();
  helperCanvas->testCanvas->SetActive(enableTestUI);
  helperCanvas->bannerSafeZone->SetActive(enableBannerSafeZone);
  // These handlers are static and need no instance; TestRV does, because it logs with the module's
  // level and colour.
  helperCanvas->showBanner->onClick.Add(ShowBanner);
  helperCanvas->hideBanner->onClick.Add(HideBanner);
  helperCanvas->showInterStitial->onClick.Add(ShowInterstitial);
  helperCanvas->showRV->onClick.Add(this, &MAXMan::TestRV);
}

void MAXMan::Log(std::string_view line) const {
  if (ActiveLogLevel >= LogLevel::Important) StringDebug::Log(line, LogColorCode());
}

}  // namespace KelvaneSDK
