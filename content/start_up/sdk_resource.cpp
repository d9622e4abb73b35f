#include "content/start_up/sdk_resource.h"

#include "platform/ui/widgets.h"
#include "sdk/ads/max_ads_helper_canvas_controller.h"
#include "sdk/ads/max_man.h"
#include "sdk/build_settings.h"
#include "sdk/start_up/kelvane.h"

using namespace KelvaneSDK;

namespace {

void BuildAdsHelperCanvas(SceneObject& root) {
  constexpr int kAboveTheGame = 100;
  const auto canvas = ui::AddCanvas(root, kAboveTheGame);
  const auto safeZone = ui::AddImage(canvas, "Banner safe zone",
                                     {.anchor = {{0, 0}, {1, 0}}, .size = {0, 84}, .pivot = {0.5f, 0}},
                                     {.color = Rgb(0xff3b30).WithAlpha(0.4f)});
  const auto buttons = ui::AddRect(canvas, "Test buttons");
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
  const auto adverts = root.CreateChild("MAX")->Add<MAXMan>();
  adverts->enableTestUI = false;
  adverts->interstitialUnitID = {.androidID = build_settings::kInterstitialAdUnit};
  adverts->rewardedAdUnitID = {.androidID = build_settings::kRewardedAdUnit};
  adverts->bannerAdUnitID = {.androidID = build_settings::kBannerAdUnit};
  adverts->adsHelperCanvasPrefab = MakeAsset<Template>("Ads helper canvas", BuildAdsHelperCanvas);
}

}  // namespace

void AddSdkResource() {
  resources::Add<Template>(Kelvane::kResourceName, [](SceneObject& root) {
    root.Add<Kelvane>();
    AddAdverts(root);
  });
}
