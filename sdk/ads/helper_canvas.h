#pragma once

#include "platform/ui/button.h"

namespace KelvaneSDK {

/// The parts of the canvas with which a developer tries the adverts out.
class MAXAdsHelperCanvasController final : public Component {
 public:
  Ref<SceneObject> bannerSafeZone;  ///< Marks what the banner covers.
  Ref<SceneObject> testCanvas;      ///< Holds the buttons.
  Ref<Button> showBanner;
  Ref<Button> hideBanner;
  Ref<Button> showRV;
  Ref<Button> showInterStitial;
};

}  // namespace KelvaneSDK
