/*
 * Chooses the token, starts the attribution SDK with it, and passes pauses and resumes on once the
 * module is ready. The start runs in one call, and `Instance` is set before readiness is reported,
 * so whoever hears the report can already use it.
 */
#include "sdk/modules/attribution_module.h"

#include "platform/engine/application.h"
#include "platform/vendor/attribution_sdk.h"
#include "sdk/build_settings.h"

namespace KelvaneSDK {

bool AdjustMan::isTestMode() {
  return Application::Current().identifier == "com.hestrovane.frimblet";
}

IDKeeper AdjustMan::appTokenTest() const {
  // A token set on the component wins. The fallback fills the Android identifier because that is
  // the one `IDKeeper` converts to.
  return _appTokenTest.value_or(IDKeeper{.androidID = build_settings::kAttributionTestAppToken});
}

void AdjustMan::InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) {
  AttributionSdk& sdk = AttributionSdk::Current();
  sdk.Start({.appToken = activeAppToken(),
             .environment = AttributionSdk::Environment::Production,
             .logLevel = AttributionSdk::Verbosity::Info,
             .launchesDeferredDeepLinks = true});
  if (isTestMode()) sdk.TrackEvent(build_settings::kAttributionTestStartToken);
  Instance = this;
  ReportReady(onModuleReadyToUse);
}

void AdjustMan::OnPause(bool isPaused) {
  if (!IsReady()) return;
  if (isPaused) {
    AttributionSdk::Current().Pause();
  } else {
    AttributionSdk::Current().Resume();
  }
}

}  // namespace KelvaneSDK
