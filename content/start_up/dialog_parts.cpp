/*
 * Supplies the frame, text, buttons and row faces for the start-up dialogs, all cut to one content
 * width so that they line up.
 */
#include "content/start_up/dialog_parts.h"

#include <utility>

namespace dialog_parts {

// The card is a child of the shade, so switching `root` on or off shows or hides both.
Dialog AddDialog(SceneObject& object, float cardHeight) {
  constexpr int kAboveEverything = 200;
  const auto shade =
      ui::AddImage(ui::AddCanvas(object, kAboveEverything), "Dialog", {}, {.color = kInk.WithAlpha(0.75f)});
  shade->object().SetActive(false);
  return {shade->object(),
          ui::AddImage(shade, "Card", {.size = {kContentWidth + 60, cardHeight}},
                       {.cornerRadius = 32, .shadow = {{0, -8}, kBlack.WithAlpha(0.35f), 24}})};
}

// The pivot is at the top edge and y points up, hence the minus sign. `Strip(28, 92)` covers 28 to
// 120 below the parent's top.
ui::Box Strip(float top, float height) {
  return {.anchor = anchor::kTop, .at = {0, -top}, .size = {kContentWidth, height}, .pivot = {0.5f, 1}};
}

Ref<Text> AddHeading(ui::Parent parent, std::string text) {
  return ui::AddLabel(parent, std::move(text), Strip(28, 92), {.fontSize = 36, .color = kInk, .wraps = true});
}

Ref<Text> AddParagraph(ui::Parent parent, std::string text, const ui::Box& box) {
  return ui::AddLabel(
      parent, std::move(text), box,
      {.fontSize = 23, .color = kInk.WithAlpha(0.85f), .align = TextAlign::Left, .wraps = true});
}

Ref<Button> AddWideButton(ui::Parent parent, std::string name, float y, Color color, std::string label) {
  return ui::AddButton(parent, std::move(name),
                       {.anchor = anchor::kBottom, .at = {0, y}, .size = {kContentWidth, 64}},
                       {.label = std::move(label), .color = color});
}

void ShapeAsRow(SceneObject& row, float height) {
  // Just the size is set here, as the position is up to the column.
  row.Add<UiRect>()->size = {kContentWidth, height};
  const Ref<Image> face = row.Add<Image>();
  face->color = kWell;
  face->cornerRadius = 16;
}

}  // namespace dialog_parts
