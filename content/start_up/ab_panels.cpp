/*
 * Builds the two testers' panels from one frame and one row layout, for controllers that share
 * member names but live in different namespaces. The `KelvaneSDK` controller gets a row template
 * and a parent to spawn rows under, while the global one gets its five rows ready made.
 */
#include "content/start_up/ab_panels.h"

#include "content/start_up/dialog_parts.h"
#include "platform/ui/column.h"
#include "sdk/ab_tests/ab_test_panel.h"
#include "sdk/ab_tests/player_config_panel.h"

using namespace dialog_parts;

namespace {

constexpr int kRows = 5;
constexpr float kRowHeight = 100;
constexpr float kRowSpacing = 12;

// The labels reach 130 to either side of the middle and the buttons start at 140, so they never
// overlap. The buttons end at 200, inside the row's half width of 215.
void DressRow(ABChoiceRow& row) {
  SceneObject& object = row.object();
  ShapeAsRow(object, kRowHeight);
  row.typeTitleText =
      ui::AddLabel(object, "", {.at = {0, 24}, .size = {260, 32}}, {.fontSize = 22, .color = kQuiet});
  row.valueText =
      ui::AddLabel(object, "", {.at = {0, -14}, .size = {260, 44}}, {.fontSize = 30, .color = kInk});
  row.prevValueButton =
      ui::AddButton(object, "Previous", {.at = {-170, 3}, .size = Vec2(60)}, {.label = "<"});
  row.nextValueButton = ui::AddButton(object, "Next", {.at = {170, 3}, .size = Vec2(60)}, {.label = ">"});
}

/// Gives a controller of either generation its card and its button. Returns the parent for the rows.
template <class Controller>
Ref<SceneObject> DressPanel(Controller& controller) {
  const Dialog frame = AddDialog(controller.object(), 810);
  controller.root = frame.root;
  AddHeading(frame.card, "AB test values");
  controller.applyButton = AddWideButton(frame.card, "Apply", 68, kAccept, "Apply");
  // Five rows with their spacing take 5 * 112 = 560, from 125 down to 685. The Apply button starts
  // at 710 on this card of 810.
  const auto rows = ui::AddRect(frame.card, "Rows", Strip(125, kRows * (kRowHeight + kRowSpacing)));
  rows->object().Add<Column>(kRowSpacing);
  return rows->object();
}

}  // namespace

Ref<Template> AbTestPanelTemplate() {
  const auto row = MakeAsset<Template>(
      "Row", [](SceneObject& root) { DressRow(*root.Add<KelvaneSDK::TestABDataChangeUI>()); });
  return MakeAsset<Template>("AB test panel", [row](SceneObject& root) {
    const auto panel = root.Add<KelvaneSDK::TestABController>();
    panel->spawnRoot = DressPanel(*panel)->transform();
    panel->modulePrefab = row;
  });
}

Ref<Template> PlayerConfigPanelTemplate() {
  return MakeAsset<Template>("Player config panel", [](SceneObject& root) {
    const auto panel = root.Add<TestABController>();
    const Ref<SceneObject> rows = DressPanel(*panel);
    for (int row = 0; row < kRows; ++row) {
      // `modules` holds the rows in the order in which they are stacked.
      DressRow(*panel->modules.emplace_back(rows->CreateChild("Row")->Add<TestABDataChangeUI>()));
    }
  });
}
