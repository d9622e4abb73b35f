#pragma once

#include "sdk/start_up/logging_module.h"

namespace KelvaneSDK {

/// A module with nothing to start. It reports to the start-up sequence at once, but never counts as ready.
class FireBaseMan final : public LoggingModule {
 public:
  void InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) override {
    if (onModuleReadyToUse) onModuleReadyToUse(*this);
  }
  std::string LogColorCode() const override { return "f5820d"; }
};

}  // namespace KelvaneSDK
