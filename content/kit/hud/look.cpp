/*
 * Draws the two shapes that the display shares, a clapperboard and a glossy button, from layered
 * images. `AddClapperboard` stacks a slate, two sticks from `AddStick` and a hinge;
 * `AddMainButton` dresses a plain button with a shine and a rim.
 */
#include "content/kit/hud/look.h"

#include <utility>

namespace kit::hud_look {
namespace {

constexpr float kStickHeight = 28;
constexpr Color kStickColor = kSlate.Shaded(0.55f);
const DropShadow kSoftShadow{.offset = {0, -6}, .color = kSlate.WithAlpha(0.3f), .softness = 18};

/// One of a clapperboard's two striped sticks, hinged at its bottom left. `slant` is 1 or -1.
void AddStick(ui::Parent board, const ui::Box& box, Color stripeColor, float slant) {
  constexpr int kStripes = 5;
  const auto stick = ui::AddImage(board, "Stick", box, {.color = kStickColor, .cornerRadius = 7});
  // The stripe's outline is in shares of its box, and the lean pushes the top one way and the
  // bottom the other. Opposite slants make the stripes of the two sticks mirror each other.
  const float lean = 0.3f * slant;
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    // Spreads the middles evenly from 0.15 to 0.88 of the stick's length: 0.15, 0.33, 0.52, 0.70,
    // 0.88. The float factor comes first, so nothing is lost to integer division.
    const float middle = 0.15f + 0.73f * stripe / (kStripes - 1);
    ui::AddImage(stick, "Stripe", {.anchor = {{middle, 0.5f}}, .size = {box.size.x / 10, kStickHeight - 6}},
                 {.color = stripeColor, .polygon = {{-lean, 0}, {1 - lean, 0}, {1 + lean, 1}, {lean, 1}}});
  }
}

}  // namespace

Ref<UiRect> AddClapperboard(ui::Parent parent, std::string name, const ui::Box& box, Color stripeColor,
                            float openDegrees) {
  // The radius of 22 goes with the strip below, which is 34 high and centred 5 under the top edge,
  // so it reaches down exactly 22. Change them together.
  const auto board = ui::AddImage(parent, std::move(name), box,
                                  {.color = kSlate, .cornerRadius = 22, .shadow = kSoftShadow});
  // Squares off the slate's upper corners, where the sticks sit.
  ui::AddImage(board, "Shoulders", {.anchor = {{0, 1}, {1, 1}}, .at = {0, -5}, .size = {0, 34}},
               {.color = kSlate});

  // The pivot at the lower left makes the stick turn about its left end. The same box is reused
  // for the upper stick, so the lower one must be added before the changes.
  ui::Box stick{.anchor = anchor::kTopLeft, .size = {box.size.x, kStickHeight}, .pivot = {0, 0}};
  AddStick(board, stick, stripeColor, 1);
  // Overlaps the lower stick by 2, so that no gap shows between them when closed.
  stick.at.y = kStickHeight - 2;
  stick.turn = openDegrees;
  AddStick(board, stick, stripeColor, -1);
  ui::AddImage(
      board, "Hinge", {.anchor = anchor::kTopLeft, .at = {8, kStickHeight}, .size = {26, 26}},
      {.color = Rgb(0xc3cbe0), .cornerRadius = Image::kRound, .borderWidth = 6, .borderColor = kStickColor});
  return ui::RectOf(board);
}

Ref<Button> AddMainButton(ui::Parent parent, std::string name, std::string label, Color color, float y) {
  const auto button =
      ui::AddButton(parent, std::move(name), {.anchor = anchor::kBottom, .at = {0, y}, .size = {300, 80}},
                    {.label = std::move(label), .fontSize = 38, .color = color, .cornerRadius = 26});
  // Anchored across the full width, so -44 is taken off it: 256 on a button of 300. The rim below
  // adds 6 in the same way, and its radius of 29 is the button's 26 plus the 3 it stands out at
  // each side.
  ui::AddImage(button, "Shine", {.anchor = {{0, 1}, {1, 1}}, .at = {0, -10}, .size = {-44, 7}},
               {.color = kWhite.WithAlpha(0.35f), .cornerRadius = Image::kRound});
  // The rim keeps it apart from scenery of its own colour.
  ui::AddImage(button, "Rim", {.anchor = anchor::kStretch, .at = {0, -3.5f}, .size = {6, 13}},
               {.color = kSlate, .cornerRadius = 29, .borderWidth = 4, .isHollow = true});
  return button;
}

}  // namespace kit::hud_look
