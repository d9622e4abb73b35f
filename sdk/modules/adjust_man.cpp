/*
 * Starts the attribution SDK with the active token, then forwards application pauses to it. The
 * test application also sends one event right after the start. Readiness is reported at the end of
 * the same call, without waiting for an answer from the SDK.
 */
#include "sdk/modules/adjust_man.h"

#include "platform/engine/application.h"
#include "platform/vendor/attribution_sdk.h"
#include "sdk/build_settings.h"

namespace KelvaneSDK {

bool AdjustMan::isTestMode() {
  return Application::Current().identifier == "com.hestrovane.frimblet";
}

IDKeeper AdjustMan::appTokenTest() {
  return {.androidID = build_settings::kAttributionTestAppToken};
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
  // A pause can arrive before the module has started the SDK, and is then dropped.
  if (!IsReady()) return;
  isPaused ? AttributionSdk::Current().Pause() : AttributionSdk::Current().Resume();
}

}  // namespace KelvaneSDK
