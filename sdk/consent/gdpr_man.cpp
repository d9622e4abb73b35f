/*
 * Keeps the player's consent answers, passes them on to the advert and attribution SDKs, and opens
 * the dialog that asks for them. A request makes the dialog if need be and marks the flow active.
 * The result is stored and passed on first, then the waiting start-up callback is handed over, and
 * only then is the flow marked inactive.
 */
#include "sdk/consent/gdpr_man.h"

#include <utility>

#include "platform/vendor/advert_sdk.h"
#include "platform/vendor/attribution_sdk.h"
#include "sdk/consent/gdpr_flow_controller.h"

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
  // Set before the event is raised, so that listeners read the new state.
  GDPRMan::isGDPR_flowActive() = isActive;
  GDPRMan::onGDPR_FlowEnableDisable().Raise();
}

void StoreAndPassOn(bool analytics, bool ads) {
  GDPRMan::choiceConfirmed().SetValue(true);
  GDPRMan::analyticsState().SetValue(analytics);
  GDPRMan::adsState().SetValue(ads);

  AdvertSdk::Current().SetHasUserConsent(ads);
  // The attribution SDK is told to forget the player at the first refusal of analytics;
  // adjustForgot keeps a second refusal from asking again.
  if (analytics || GDPRMan::adjustForgot()) return;
  AttributionSdk::Current().ForgetMe();
  GDPRMan::adjustForgot().SetValue(true);
}

void OfferToReopen(Button& button) {
  button.object().SetActive(GDPRMan::IsPermissionPending());
  // This runs after every result, so the old handler is removed first; otherwise each round would
  // add another and one click would make several requests.
  button.onClick.Clear();
  button.onClick.Add(GDPRMan::RequestGDPRFlow);
}

}  // namespace

HardData<bool>& GDPRMan::analyticsState() {
  return EngineState<StoredAnswers>().analyticsState;
}

HardData<bool>& GDPRMan::adsState() {
  return EngineState<StoredAnswers>().adsState;
}

HardData<bool>& GDPRMan::choiceConfirmed() {
  return EngineState<StoredAnswers>().choiceConfirmed;
}

HardData<bool>& GDPRMan::adjustForgot() {
  return EngineState<StoredAnswers>().adjustForgot;
}

void GDPRMan::RequestGDPRFlow() {
  if (!gdprCanvas()) {
    console::Error("The consent dialog cannot open before the SDK layer has started");
    return;
  }
  gdprCanvas()->ReturnToFlow(OnGDPRFlowResult);
  // Follows the opening, so listeners find the dialog already on its options page.
  SetFlowActive(true);
}

void GDPRMan::OnGDPRFlowResult(bool analytics, bool ads) {
  StoreAndPassOn(analytics, ads);
  // The exchange leaves an empty callback behind, so the result of a reopened dialog cannot hand
  // the same one over again.
  if (Instance) Instance->ReportReady(std::exchange(ReportModuleIsReady(), {}));
  if (gdprCanvas()) OfferToReopen(*gdprCanvas()->disruptiveButton);
  SetFlowActive(false);
}

// Makes the dialog on first use and returns the same one afterwards. Without an Instance there is
// no prefab to copy, and the result is empty.
Ref<GDPRFlowController> GDPRMan::gdprCanvas() {
  Ref<GDPRFlowController>& dialog = EngineState<Flow>().dialog;
  if (dialog || !Instance) return dialog;
  dialog = Instance->gdprPrefab->Instantiate()->Get<GDPRFlowController>();
  dialog->object().MakePersistent();
  dialog->PopulateLinks(Instance->partnerLinks);
  // A new dialog stays hidden, along with its reopening button, until a flow is requested.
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
  // Reports ready at once, without waiting for the player's answer.
  if (onModuleReadyToUse) onModuleReadyToUse(*this);
}

}  // namespace KelvaneSDK
