#pragma once

#include <optional>
#include <string>

#include "sdk/start_up/id_keeper.h"
#include "sdk/start_up/logging_module.h"

namespace KelvaneSDK {

/// Starts the attribution SDK, and pauses and resumes it with the application.
class AdjustMan final : public LoggingModule {
 public:
  static inline Ref<AdjustMan> Instance;  ///< Set when the module starts.

  IDKeeper appToken;                      ///< A secret, like the other tokens.
  std::optional<IDKeeper> _appTokenTest;  ///< When it is not set, the build's settings give it.

  /// True in the publisher's test application, which has tokens of its own.
  static bool isTestMode();
  IDKeeper appTokenTest() const;
  std::string activeAppToken() const { return isTestMode() ? appTokenTest() : appToken; }

  void InitializeSuperEarly(bool hasConsent, ReadyCallback onModuleReadyToUse) override;
  std::string LogColorCode() const override { return "4B5F81"; }
  void OnPause(bool isPaused) override;
};

}  // namespace KelvaneSDK
