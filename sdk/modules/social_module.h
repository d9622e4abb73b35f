#pragma once

#include "sdk/start_up/logging_module.h"

namespace KelvaneSDK {

/// Starts the social network's SDK, and is ready when that is.
class FaceBookMan final : public LoggingModule {
 public:
  bool enableTestAnalytics = false;  ///< Sends an event every 2 seconds, to check the integration.

  void InitializeSuperEarly(bool hasConsent, ReadyCallback onModuleReadyToUse) override;
  std::string LogColorCode() const override { return "29487d"; }
  void OnFirstFrame() override;

 private:
  Routine SendTestEvents();
};

}  // namespace KelvaneSDK
