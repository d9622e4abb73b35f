/*
 * Initialises the social SDK if needed, activates the application, and only then reports ready.
 * Both paths share one callback: it runs at once if the SDK is already up, otherwise when the
 * initialisation calls back.
 */
#include "sdk/modules/social_module.h"

#include "platform/routine/routine.h"
#include "platform/vendor/social_sdk.h"

namespace KelvaneSDK {

void FaceBookMan::InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) {
  const auto activate = [self = Ref(this), onModuleReadyToUse] {
    SocialSdk::Current().ActivateApp();
    self->ReportReady(onModuleReadyToUse);
  };
  if (SocialSdk::Current().IsInitialized()) {
    activate();
  } else {
    SocialSdk::Current().Initialize(activate);
  }
}

void FaceBookMan::OnFirstFrame() {
  StartRoutine(SendTestEvents());
}

Routine FaceBookMan::SendTestEvents() {
  constexpr int kSecondsApart = 2;
  int timePassed = 0;
  while (enableTestAnalytics) {
    if (SocialSdk::Current().IsInitialized()) {
      SocialSdk::Current().LogAppEvent("time_passed", {{"TP", timePassed}});
      Log("FB log sent");
      // Advances only after an event is sent, so the first one carries 0 however long the SDK
      // took.
      timePassed += kSecondsApart;
    }
    co_await Seconds(kSecondsApart);
  }
}

}  // namespace KelvaneSDK
