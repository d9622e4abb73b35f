#pragma once

#include <functional>
#include <string>

#include "platform/engine/event.h"
#include "platform/vendor/tracking_authorization_listener.h"

namespace KelvaneSDK {

/// Initialises the game-analytics SDK: at once, or on an iPhone when its owner has answered about tracking.
class GACore final : public TrackingAuthorizationListener {
 public:
  struct Logging {
    bool enableModuleLogs = false;
    std::string LogColorCode;
  };

  /// Null until the first `Init`.
  static GACore* Instance();
  static Logging& logging();

  /// Calls `onInitialized` as soon as the SDK is initialised, which may be now.
  static void Init(std::function<void()> onInitialized);

  /// Initialises the SDK and tells those who wait for it.
  void ManualInit();
  bool initialized() const { return _initialized; }

  // Whatever the answer, the SDK is initialised.

  void OnTrackingAuthorized() override;
  void OnTrackingDenied() override;
  void OnTrackingNotDetermined() override;
  void OnTrackingRestricted() override;

 private:
  Event<> _onInit;
  bool _initialized = false;
};

}  // namespace KelvaneSDK
