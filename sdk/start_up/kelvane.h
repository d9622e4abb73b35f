#pragma once

#include <functional>
#include <vector>

#include "sdk/start_up/kelvane_module.h"

namespace KelvaneSDK {

/// The start-up sequence of the SDK layer, on the root of the resource "KelvaneSDK".
///
/// Once the advertising SDK is initialised, it copies that resource and starts the modules on its direct
/// children. When all have reported ready it fills the splash's bar and opens the first level. It never does
/// so without a splash, which is why a returning player stays in the level that has replaced it.
class Kelvane final : public Component {
 public:
  static constexpr const char* kResourceName = "KelvaneSDK";

  static inline Ref<SceneObject> kelvaneGo;  ///< The copy of the resource, once there is one.
  static inline Ref<Kelvane> kelvane;        ///< The component on its root.

  /// The load-time entry point: starts the advertising SDK.
  static void InitialLoad();
  /// Copies the resource and starts its modules, once.
  static void OtherInit();
  /// The callback that every module is given.
  static void ModuleReadyToUse(IKelvaneInitiatable& readyPot);
  /// Calls `onConfirmed` with `hasConsent` as soon as the modules have been started, or now if they have.
  static void ExecuteOnInitConfirmed(std::function<void(bool)> onConfirmed);

  /// The whole sequence has finished.
  static bool IsReady();
  /// The share of the modules that were ready at the last poll that found one waiting.
  static float progress();
  /// The modules have been started.
  static bool initialized();
  static bool consentDialogApplicableDetected();
  static bool hasConsent();

  bool disableKelvaneLogs = false;     ///< Silences the modules too, and keeps the bar still until the end.
  bool skipUsingSplashScene = false;   ///< Neither waits for a splash nor loads a scene.
  bool skipAutoLoadNextScene = false;  ///< Fills the splash's bar but loads no scene.
  int autoLoadSceneIndex = 1;          ///< 0 or less counts as 1.

  /// The readiness poll, which `OtherInit` starts on `kelvane`: it moves the splash's bar until every module
  /// is ready, then opens the first level.
  Routine WaitForReady();

 private:
  void StartModules();
  void StartModule(Ref<IKelvaneInitiatable> module);
  Routine WaitForModules();
  void ShowProgress(float share) const;
  void Log(const std::string& line) const;

  float _initialCount = 0;
  std::vector<Ref<IKelvaneInitiatable>> _mods;  ///< Those that have not reported ready yet.
};

}  // namespace KelvaneSDK
