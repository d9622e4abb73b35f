/*
 * Builds the consent dialog as one card with four pages that lie over each other, and hands the
 * controller the parts it works with. The two wide buttons belong to the card and not to a page,
 * so all four pages share them. Each page has to end above 636, where the upper button begins: 820
 * - 152 - 32.
 */
#include "content/start_up/consent_dialog.h"

#include "content/start_up/dialog_parts.h"
#include "platform/ui/column.h"
#include "sdk/consent/gdpr_flow_controller.h"
#include "sdk/consent/quick_link_button.h"

using namespace dialog_parts;
using KelvaneSDK::GDPRFlowController;

namespace {

// Stretched over its parent, 96 narrower and shifted 32 to the right, which leaves 80 free on the
// left and 16 on the right. The tick ends at 60 and the toggle at 58, so both fit in the gap.
const ui::Box kBesideAnIcon{.anchor = anchor::kStretch, .at = {32, 0}, .size = {-96, 0}};

void BuildLinkButton(SceneObject& root) {
  ShapeAsRow(root, 65);
  ui::AddLabel(root, "", {.anchor = anchor::kStretch, .size = {-24, 0}},
               {.fontSize = 20, .color = ui::kAccent.Shaded(0.8f), .wraps = true});
  root.Add<Button>();
  root.Add<KelvaneSDK::QuickLinkButton>();
}

void AddIntro(GDPRFlowController& dialog, Ref<UiRect> page) {
  dialog.introHeader = AddHeading(page, "");
  dialog.introBody = AddParagraph(page, "", Strip(130, 480));
}

void AddBenefits(GDPRFlowController& dialog, Ref<UiRect> page) {
  dialog.benefitsTitle = AddHeading(page, "");
  // Each row is 120 high with a gap of 20, so the three start at 160, 300 and 440, and the last
  // ends at 560.
  float top = 160;
  for (const char* benefit : {"We see which stunts are too hard or too easy, and tune them.",
                              "We find what goes wrong on your device, and fix it sooner.",
                              "Ads that suit you keep the game free to play."}) {
    const auto row = ui::AddImage(page, "Benefit", Strip(top, 120), {.color = kWell, .cornerRadius = 16});
    ui::AddImage(row, "Tick", {.anchor = anchor::kLeft, .at = {40, 0}, .size = Vec2(40)},
                 {.color = kAccept, .polygon = outline::CheckMark()});
    AddParagraph(row, benefit, kBesideAnIcon);
    top += 140;
  }
}

Ref<Toggle> AddOption(Ref<UiRect> page, const char* name, const char* explanation, float top) {
  const auto row = ui::AddRect(page, name, Strip(top, 80));
  AddParagraph(row, explanation, kBesideAnIcon);
  return ui::AddToggle(row, "Toggle", {.anchor = anchor::kLeft, .at = {30, 0}, .size = Vec2(56)}, kAccept);
}

void AddOptions(GDPRFlowController& dialog, Ref<UiRect> page) {
  AddHeading(page, "Your data settings");
  dialog.analyticsToggle =
      AddOption(page, "Analytics", "Analytics: use my device data to improve the game", 120);
  dialog.adsToggle = AddOption(page, "Ads", "Ads: use my device data to show relevant ads", 210);
  AddParagraph(page, "How our partners treat your data:", Strip(325, 40));
  // Three links of 65 with two gaps of 10 take 215 of these 235. A fourth would bring them to 290
  // and run down to 665, over the upper button.
  dialog.linkRoot = ui::AddRect(page, "Links", Strip(375, 235))->object().Add<Column>(10)->transform();
  dialog.linkPrefab = MakeAsset<Template>("Link", BuildLinkButton);
}

void AddWarning(GDPRFlowController& dialog, Ref<UiRect> page) {
  AddHeading(page, "Are you sure?");
  const auto sign = ui::AddImage(page, "Sign", {.anchor = anchor::kTop, .at = {0, -245}, .size = Vec2(170)},
                                 {.color = Rgb(0xffd23c), .cornerRadius = Image::kRound});
  ui::AddLabel(sign, "!", {}, {.fontSize = 120, .color = kInk});
  dialog.warningBody = AddParagraph(page, "", Strip(370, 200));
}

void AddButtons(GDPRFlowController& dialog, Ref<Image> card) {
  dialog.proceedButton = AddWideButton(card, "Proceed", 152, kAccept);
  // `AddWideButton` returns just the button, so its text is looked up among the children.
  dialog.proceedText = dialog.proceedButton->object().GetInChildren<Text>();
  dialog.paranoiaButton = AddWideButton(card, "Second choice", 68, kQuiet);
  dialog.paranoiaText = dialog.paranoiaButton->object().GetInChildren<Text>();
  // Hangs from the dialog's own object and not from the card, so it does not disappear with the
  // dimmed frame when that is inactive.
  dialog.disruptiveButton = ui::AddButton(dialog.object(), "Reopen",
                                          {.anchor = anchor::kBottomLeft, .at = {66, 40}, .size = {108, 44}},
                                          {.label = "Privacy", .fontSize = 20, .color = kQuiet});
}

void BuildDialog(SceneObject& root) {
  const Dialog frame = AddDialog(root, 820);
  GDPRFlowController& dialog = *root.Add<GDPRFlowController>();
  dialog.root = frame.root;

  const auto pages = ui::AddRect(frame.card, "Pages");
  // The pages become children of this transform in the order intro, benefits, options, warning.
  dialog.panelRoot = pages->transform();
  AddIntro(dialog, ui::AddRect(pages, "Intro"));
  AddBenefits(dialog, ui::AddRect(pages, "Benefits"));
  AddOptions(dialog, ui::AddRect(pages, "Options"));
  AddWarning(dialog, ui::AddRect(pages, "Warning"));
  AddButtons(dialog, frame.card);
  dialog.SetName("Stunt");
  // Comes last, when the pages, the buttons and the link template are all in place.
  dialog.Disable();
}

}  // namespace

Ref<Template> ConsentDialogTemplate() {
  return MakeAsset<Template>("Consent dialog", BuildDialog);
}
