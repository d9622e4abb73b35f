/*
 * Runs the consent dialog as a small state machine over four pages. Open stores the receiver, sets
 * the toggles and shows a page; from then on the two buttons either move to another page or finish
 * through Action_Complete. What a button does depends on the current page alone, so labels, panels
 * and handlers have to agree for each page. Finishing hides the dialog and hands both answers to
 * the receiver.
 */
#include "sdk/consent/gdpr_flow_controller.h"

#include <utility>

#include "sdk/consent/gdpr_man.h"
#include "sdk/consent/quick_link_button.h"

namespace KelvaneSDK {

using enum GDPRFlowController::GDPRpage;

void GDPRFlowController::StartFlow(Receiver onComplete_analytics_ads) {
  console::Info("first time choice");
  Open(Intro, std::move(onComplete_analytics_ads));
}

void GDPRFlowController::ReturnToFlow(Receiver onComplete_analytics_ads) {
  Open(Options, std::move(onComplete_analytics_ads));
}

void GDPRFlowController::SetPage(GDPRpage page) {
  _currentPage = page;
  switch (page) {
    case Intro: SetLabels("Awesome! I support that :)", "Manage Data Settings"); break;
    case Benefits: SetLabels("Awesome! I support that :)", "Next"); break;
    case Options: SetLabels("Accept", "Back"); break;
    case Warning: SetLabels("Let me fix my settings", "I understand"); break;
  }
  // Panels are matched by position, so the children of panelRoot must follow the order of
  // GDPRpage: Options has the value 2 and shows the third child.
  for (int index = 0; index < std::ssize(panelRoot->Children()); ++index) {
    panelRoot->Child(index).object().SetActive(index == static_cast<int>(page));
  }
}

void GDPRFlowController::Proceed() {
  switch (_currentPage) {
    case Intro:
    // Accepting on either of these pages grants both permissions, whatever the toggles say.
    case Benefits: Action_Complete(true, true); break;
    case Options: AcceptOptions(); break;
    case Warning: SetPage(Options); break;
    default: console::Error("Unknown case!");
  }
}

// From the intro this leads through the benefits to the options, where the same button goes back
// to the benefits. On the warning it confirms the refusal.
void GDPRFlowController::BeParanoid() {
  switch (_currentPage) {
    case Intro: SetPage(Benefits); break;
    case Benefits: SetPage(Options); break;
    case Options: SetPage(Benefits); break;
    // The one place where the toggles' own values become the answer; every other way out sends
    // true for both.
    case Warning: Action_Complete(analyticsToggle->IsOn(), adsToggle->IsOn()); break;
    default: console::Error("Unknown case!");
  }
}

void GDPRFlowController::Action_Complete(bool analytics, bool ads) {
  root->SetActive(false);
  // Taken first, since the receiver may open the dialog again with another.
  if (const Receiver receiver = std::exchange(_onComplete_analytics_ads, {})) receiver(analytics, ads);
}

void GDPRFlowController::Disable() {
  root->SetActive(false);
  disruptiveButton->object().SetActive(false);
}

void GDPRFlowController::PopulateLinks(const std::vector<std::string>& links) {
  // Buttons are added to those already under linkRoot, so a second call with the same links would
  // show them twice.
  for (const std::string& link : links) {
    const Ref<SceneObject> button = linkPrefab->Instantiate(linkRoot);
    button->transform().SetLocalScale(1);
    button->Get<QuickLinkButton>()->SetLink(link);
  }
}

void GDPRFlowController::SetName(std::string newGDPRname) {
  _currentGameName = std::move(newGDPRname);
  introHeader->text = fmt::format("Make {} better and stay free!", _currentGameName);
  introBody->text = fmt::format(
      "Hey! We hope you're excited to try {}. "
      "Before you get started though, our team wanted to let you know, upon getting your consent we're going "
      "to continue improving our game with your device data. "
      "Specifically, we will be using your device data to optimize your gameplay mechanics, application "
      "stability, and show relevant ads which will give you more in-game currency. "
      "As always, we thank you for playing our game and helping us in anyway possible. "
      "If you're ever interested in sharing your data, you can always adjust your settings "
      "at a later time as well.",
      _currentGameName);
  benefitsTitle->text = fmt::format("How your data makes {} better!", _currentGameName);
  warningBody->text = fmt::format(
      "If you don't give us consent to use your data, you will be making our ability to support {} harder, "
      "which may result in negatively affecting the user experience.",
      _currentGameName);
}

void GDPRFlowController::OnFirstFrame() {
  // Attached once for all pages, since the handlers look up the current page themselves.
  proceedButton->onClick.Add(this, &GDPRFlowController::Proceed);
  paranoiaButton->onClick.Add(this, &GDPRFlowController::BeParanoid);
}

void GDPRFlowController::Open(GDPRpage page, Receiver receiver) {
  // The toggles start from the permissions GDPRMan reports at each opening, so changes from an
  // earlier visit do not linger unless they were accepted.
  analyticsToggle->SetOn(GDPRMan::HasAnalyticsPermission());
  adsToggle->SetOn(GDPRMan::HasAdPermission());
  // Replaces a receiver that is still waiting, which then hears nothing.
  _onComplete_analytics_ads = std::move(receiver);
  disruptiveButton->object().SetActive(false);
  root->SetActive(true);
  SetPage(page);
}

void GDPRFlowController::AcceptOptions() {
  if (analyticsToggle->IsOn() && adsToggle->IsOn()) {
    Action_Complete(true, true);
  } else {
    SetPage(Warning);
  }
}

void GDPRFlowController::SetLabels(const char* proceed, const char* paranoia) {
  proceedText->text = proceed;
  paranoiaText->text = paranoia;
}

}  // namespace KelvaneSDK
