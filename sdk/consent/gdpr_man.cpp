#include "sdk/consent/gdpr_man.h"

#include <utility>

#include "platform/vendor/advert_sdk.h"
#include "platform/vendor/attribution_sdk.h"
#include "sdk/consent/gdpr_flow_controller.h"
#include "sdk/hard_data.h"

namespace KelvaneSDK {
namespace {

struct StoredAnswers {
  HardData<bool> analyticsState{"GDPR_ANALYTICS_STATE", false};
  HardData<bool> adsState{"GDPR_ADS_STATE", false};
  HardData<bool> choiceConfirmed{"GDPR_CHOICE_CONFIRMED", false};
  HardData<bool> adjustForgot{"GDPR_ATTRIBUTION_FORGOT", false};
};

struct Flow {
  bool isActive = false;
  bool consentApplies = false;
  Event<> onEnableDisable;
  Ref<GDPRFlowController> dialog;
  IKelvaneInitiatable::ReadyCallback reportModuleIsReady;
};

void SetFlowActive(bool isActive) {
  GDPRMan::isGDPR_flowActive() = isActive;
  GDPRMan::onGDPR_FlowEnableDisable().Raise();
}

void StoreAndPassOn(bool analytics, bool ads) {
  StoredAnswers& answers = EngineState<StoredAnswers>();
  answers.choiceConfirmed.SetValue(true);
  answers.analyticsState.SetValue(analytics);
  answers.adsState.SetValue(ads);

  AdvertSdk::Current().SetHasUserConsent(ads);
  if (analytics || answers.adjustForgot) return;
  AttributionSdk::Current().ForgetMe();
  answers.adjustForgot.SetValue(true);
}

void OfferToReopen(Button& button) {
  button.object().SetActive(GDPRMan::IsPermissionPending());
  button.onClick.Clear();
  button.onClick.Add(GDPRMan::RequestGDPRFlow);
}

}  // namespace

bool GDPRMan::HasAnalyticsPermission() {
  return EngineState<StoredAnswers>().analyticsState;
}

bool GDPRMan::HasAdPermission() {
  return EngineState<StoredAnswers>().adsState;
}

void GDPRMan::RequestGDPRFlow() {
  if (!gdprCanvas()) {
    console::Error("The consent dialog cannot open before the SDK layer has started");
    return;
  }
  gdprCanvas()->ReturnToFlow(OnGDPRFlowResult);
  SetFlowActive(true);
}

void GDPRMan::OnGDPRFlowResult(bool analytics, bool ads) {
  StoreAndPassOn(analytics, ads);
  if (Instance) Instance->ReportReady(std::exchange(ReportModuleIsReady(), {}));
  if (gdprCanvas()) OfferToReopen(*gdprCanvas()->disruptiveButton);
  SetFlowActive(false);
}

Ref<GDPRFlowController> GDPRMan::gdprCanvas() {
  Ref<GDPRFlowController>& dialog = EngineState<Flow>().dialog;
  if (dialog || !Instance) return dialog;
  dialog = Instance->gdprPrefab->Instantiate()->Get<GDPRFlowController>();
  dialog->object().MakePersistent();
  dialog->PopulateLinks(Instance->partnerLinks);
  dialog->Disable();
  return dialog;
}

bool& GDPRMan::isGDPR_flowActive() {
  return EngineState<Flow>().isActive;
}

Event<>& GDPRMan::onGDPR_FlowEnableDisable() {
  return EngineState<Flow>().onEnableDisable;
}

bool& GDPRMan::ConsentApplies() {
  return EngineState<Flow>().consentApplies;
}

IKelvaneInitiatable::ReadyCallback& GDPRMan::ReportModuleIsReady() {
  return EngineState<Flow>().reportModuleIsReady;
}

void GDPRMan::InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) {
  if (onModuleReadyToUse) onModuleReadyToUse(*this);
}

}  // namespace KelvaneSDK
