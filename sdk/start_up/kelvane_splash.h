#pragma once

#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace KelvaneSDK {

/// The progress bar of the start-up scene.
class KelvaneSplash final : public Component {
 public:
  /// The one that was created last.
  static inline Ref<KelvaneSplash> Instance;

  void SetProgress(float progress) {
    if (progressImage) progressImage->fillAmount = progress;
  }

  void OnCreate() override { Instance = this; }

  Ref<Image> progressImage;
};

}  // namespace KelvaneSDK
