#pragma once

#include "platform/ui/widgets.h"
#include "services/monetization/universal_ads_controller.h"
#include "tests/support/media_test.h"

namespace quorin::gameplay::service {

/// The fixture for tests that watch demo adverts.
class DemoAdvertTest : public MediaTest {
 protected:
  /// Sets up the demo network, on which a closed advert is ready again after 3 seconds if it is rewarded and
  /// else after 2.
  void StartAdverts(double videoSeconds) {
    ads = Spawn<UniversalAdsController>([&](UniversalAdsController& it) {
      it.enableDebugAdNetwork = true;
      it.durationForPrepearingRewardVideoAd = 3;
      it.durationForPrepearingVideoAd = 2;
      it.videoAdClip = Video(videoSeconds);
      it.afterAdSprite = {std::make_shared<Texture>(1, 1, kWhite)};

      it.cameraReference = it.object().CreateChild("Advert");
      const Ref<Canvas> canvas = ui::AddCanvas(*it.cameraReference, 1);
      it.afterAdImageReference = ui::AddImage(canvas, "End card", {})->object();
      skip = ui::AddButton(canvas, "Skip", {.at = {0, -300}, .size = {200, 60}}, {.label = "SKIP"});
      close = ui::AddButton(canvas, "Close", {.at = {0, 300}, .size = {200, 60}}, {.label = "CLOSE"});
      it.skipButtonReference = skip->object();
      it.closeButtonReference = close->object();
      it.cameraReference->SetActive(false);
    });
    RunFrames();
  }

  Ref<UniversalAdsController> ads;
  Ref<Button> skip;
  Ref<Button> close;
};

}  // namespace quorin::gameplay::service
