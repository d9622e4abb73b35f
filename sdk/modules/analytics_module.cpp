/*
 * Creates the SDK's object, starts `GACore` 0.1 seconds later, and reports ready when `GACore`
 * calls back. On an iPhone that can be much later, after the tracking answer. The optional test
 * events run in a routine of their own, which idles until the module is ready.
 */
#include "sdk/modules/analytics_module.h"

#include "platform/routine/routine.h"
#include "platform/vendor/analytics_sdk.h"
#include "sdk/centralizer.h"
#include "sdk/modules/analytics_core.h"

namespace KelvaneSDK {

void GameAnalyticsMan::InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) {
  constexpr float kSecondsForTheSdkObject = 0.1f;
  prefabReference->Instantiate();
  Centralizer::Add_DelayedAct([self = Ref(this), onModuleReadyToUse] { self->StartCore(onModuleReadyToUse); },
                              kSecondsForTheSdkObject);
}

void GameAnalyticsMan::OnFirstFrame() {
  StartRoutine(SendTestEvents());
}

void GameAnalyticsMan::StartCore(ReadyCallback onModuleReadyToUse) {
  // Filled in before `Init`, because the tracking callback reads these settings when it logs.
  GACore::logging() = {.enableModuleLogs = enableModuleLogs, .LogColorCode = LogColorCode()};
  GACore::Init([self = Ref(this), onModuleReadyToUse] { self->ReportReady(onModuleReadyToUse); });
}

Routine GameAnalyticsMan::SendTestEvents() {
  constexpr int kSecondsApart = 2;
  int timePassed = 0;
  co_await NextFrame();
  // Turning the flag off ends the routine for good, as it is started on the first frame only. The
  // events carry 0, 2, 4 and so on.
  while (enableTestAnalytics) {
    if (!IsReady()) {
      co_await NextFrame();
      continue;
    }
    AnalyticsSdk::Current().NewDesignEvent(fmt::format("testevent:timepassed:{}", timePassed));
    timePassed += kSecondsApart;
    Log("GA log sent");
    co_await Seconds(kSecondsApart);
  }
}

}  // namespace KelvaneSDK
