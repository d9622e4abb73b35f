#pragma once

#include "platform/assets/template.h"
#include "sdk/start_up/logging_module.h"

namespace KelvaneSDK {

/// Starts the game-analytics SDK through `GACore`, and is ready when that is.
class GameAnalyticsMan final : public LoggingModule {
 public:
  Ref<Template> prefabReference;     ///< The SDK's own object.
  bool enableTestAnalytics = false;  ///< Sends an event every 2 seconds, to check the integration.

  void InitializeSuperEarly(bool hasConsent, ReadyCallback onModuleReadyToUse) override;
  std::string LogColorCode() const override { return "8CD14F"; }
  void OnFirstFrame() override;

 private:
  void StartCore(ReadyCallback onModuleReadyToUse);
  Routine SendTestEvents();
};

}  // namespace KelvaneSDK
