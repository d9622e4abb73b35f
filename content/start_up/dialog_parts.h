#pragma once

#include <string>

#include "platform/ui/widgets.h"

/// What the SDK layer's dialogs are made of. Heights count down from the top of the parent.
namespace dialog_parts {

inline constexpr float kContentWidth = 430;
inline constexpr Color kInk = Rgb(0x2b3150);
inline constexpr Color kWell = Rgb(0xe9edf7);
inline constexpr Color kAccept = Rgb(0x25b553);
inline constexpr Color kQuiet = Rgb(0x7b86a8);

struct Dialog {
  Ref<SceneObject> root;  ///< Dims the game and takes its presses. It starts out inactive.
  Ref<Image> card;
};

/// Makes `object` a canvas above the game, with a card in its middle.
Dialog AddDialog(SceneObject& object, float cardHeight);

/// A strip of the content's width.
ui::Box Strip(float top, float height);

Ref<Text> AddHeading(ui::Parent parent, std::string text);
Ref<Text> AddParagraph(ui::Parent parent, std::string text, const ui::Box& box);

/// A button of the content's width whose middle is `y` above the bottom of its parent.
Ref<Button> AddWideButton(ui::Parent parent, std::string name, float y, Color color, std::string label = "");

/// Makes `row` a pale, rounded strip for a `Column` to stack.
void ShapeAsRow(SceneObject& row, float height);

}  // namespace dialog_parts
