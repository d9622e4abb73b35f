#pragma once

#include <string>
#include <vector>

#include "platform/assets/template.h"
#include "platform/engine/event.h"
#include "sdk/hard_data.h"
#include "sdk/start_up/logging_module.h"

namespace KelvaneSDK {

class GDPRFlowController;

/// The start-up module that stores the player's consent and passes it on to the SDKs.
///
/// It does not hold start-up back and shows no dialog until asked.
class GDPRMan final : public LoggingModule {
 public:
  static inline Ref<GDPRMan> Instance;

  Ref<Template> gdprPrefab;  ///< With a `GDPRFlowController` on its root.
  bool waitForGDPRFlow = false;
  bool enforceConsentFlow = false;
  std::vector<std::string> partnerLinks;

  // The stored answers, each no until it is given.

  static HardData<bool>& analyticsState();
  static HardData<bool>& adsState();
  /// The player has completed the dialog once.
  static HardData<bool>& choiceConfirmed();
  /// The attribution SDK has been told to forget the player, which it needs only once.
  static HardData<bool>& adjustForgot();

  static bool HasAnalyticsPermission() { return analyticsState(); }
  static bool HasAdPermission() { return adsState(); }
  static bool IsPermissionPending() { return !HasAnalyticsPermission() || !HasAdPermission(); }

  /// Opens the dialog on its options.
  static void RequestGDPRFlow();

  /// Stores and applies the answers. After a refusal, a small button stays on screen to change them.
  static void OnGDPRFlowResult(bool analytics, bool ads);

  /// The dialog, made on first use and kept across scenes; empty while there is no module to make it.
  static Ref<GDPRFlowController> gdprCanvas();

  /// True while the dialog is open through this module.
  static bool& isGDPR_flowActive();
  /// Raised each time the module opens the dialog or takes a result.
  static Event<>& onGDPR_FlowEnableDisable();
  static bool& ConsentApplies();
  /// If set, it is called once, at the next result.
  static ReadyCallback& ReportModuleIsReady();

  void InitializeSuperEarly(bool hasConsent, ReadyCallback onModuleReadyToUse) override;
  std::string LogColorCode() const override { return "440088"; }
  void OnCreate() override { Instance = this; }
};

}  // namespace KelvaneSDK
