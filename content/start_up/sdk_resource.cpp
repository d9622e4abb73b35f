/*
 * Describes the resource that carries the start-up modules: `Kelvane` on the root and each module
 * on a child of its own. The helpers also attach the templates that modules need for their
 * interfaces, such as the consent dialog and the testers' panel. `AddSdkResource` registers all
 * this under the name that `Kelvane` defines, so it has to run before anything asks for that
 * resource.
 */
#include "content/start_up/sdk_resource.h"

#include "content/start_up/ab_panels.h"
#include "content/start_up/consent_dialog.h"
#include "platform/ui/widgets.h"
#include "sdk/ab_tests/ab_man.h"
#include "sdk/ads/advert_module.h"
#include "sdk/ads/helper_canvas.h"
#include "sdk/build_settings.h"
#include "sdk/consent/gdpr_man.h"
#include "sdk/modules/analytics_module.h"
#include "sdk/modules/app_services_module.h"
#include "sdk/modules/attribution_module.h"
#include "sdk/modules/social_module.h"
#include "sdk/start_up/kelvane.h"

using namespace KelvaneSDK;

namespace {

void BuildAdsHelperCanvas(SceneObject& root) {
  // Below the 200 that `AddDialog` uses, so the consent dialog and the testers' panels cover this
  // canvas.
  constexpr int kAboveTheGame = 100;
  const auto canvas = ui::AddCanvas(root, kAboveTheGame);
  // Anchored along the whole bottom edge with its pivot there too, so it is as wide as the canvas
  // and rises 84 from the bottom.
  const auto safeZone = ui::AddImage(canvas, "Banner safe zone",
                                     {.anchor = {{0, 0}, {1, 0}}, .size = {0, 84}, .pivot = {0.5f, 0}},
                                     {.color = Rgb(0xff3b30).WithAlpha(0.4f)});
  const auto buttons = ui::AddRect(canvas, "Test buttons");
  // `height` is measured from the middle of the left edge. The calls below go down in steps of 64,
  // which leaves 12 between buttons that are 52 high.
  const auto addButton = [&](const char* label, float height) {
    return ui::AddButton(buttons, label, {.anchor = anchor::kLeft, .at = {100, height}, .size = {180, 52}},
                         {.label = label, .fontSize = 22});
  };

  const auto helper = root.Add<MAXAdsHelperCanvasController>();
  helper->bannerSafeZone = safeZone->object();
  helper->testCanvas = buttons->object();
  helper->showBanner = addButton("Show banner", 96);
  helper->hideBanner = addButton("Hide banner", 32);
  helper->showInterStitial = addButton("Interstitial", -32);
  helper->showRV = addButton("Rewarded", -96);
}

void AddAdverts(SceneObject& root) {
  const auto adverts = root.CreateChild("Adverts")->Add<MAXMan>();
  adverts->enableTestUI = false;
  adverts->interstitialUnitID = {.androidID = build_settings::kInterstitialAdUnit};
  adverts->rewardedAdUnitID = {.androidID = build_settings::kRewardedAdUnit};
  adverts->bannerAdUnitID = {.androidID = build_settings::kBannerAdUnit};
  adverts->adsHelperCanvasPrefab = MakeAsset<Template>("Ads helper canvas", BuildAdsHelperCanvas);
}

void AddAnalytics(SceneObject& root) {
  const auto attribution = root.CreateChild("Attribution")->Add<AdjustMan>();
  attribution->appToken = {.androidID = build_settings::kAttributionAppToken};
  root.CreateChild("Social")->Add<FaceBookMan>();
  root.CreateChild("App services")->Add<FireBaseMan>();
  // The template adds nothing of its own: its builder is the member function itself, called on the
  // template's root.
  root.CreateChild("Analytics")->Add<GameAnalyticsMan>()->prefabReference =
      MakeAsset<Template>("Analytics SDK", &SceneObject::MakePersistent);
}

void AddConsent(SceneObject& root) {
  const auto consent = root.CreateChild("Consent")->Add<GDPRMan>();
  // The dialog's link area has room for three rows, so a longer list of links needs a taller area
  // there.
  consent->gdprPrefab = ConsentDialogTemplate();
  // The services are local stand-ins, so their policies lie at the address that is reserved for examples.
  consent->partnerLinks = {"https://www.example.com/adverts/privacy",
                           "https://www.example.com/analytics/privacy",
                           "https://www.example.com/social/privacy"};
}

}  // namespace

void AddSdkResource() {
  resources::Add<Template>(Kelvane::kResourceName, [](SceneObject& root) {
    root.Add<Kelvane>();
    AddAdverts(root);
    AddAnalytics(root);
    root.CreateChild("AB tests")->Add<ABMan>()->testPanelPrefab = AbTestPanelTemplate();
    AddConsent(root);
  });
}
