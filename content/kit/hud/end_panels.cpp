/*
 * Builds the two panels that end a level from one template, `AddEndPanel`, which a `Verdict` fills
 * with words, colours and tilt. Each panel is a root with a clapperboard and a button, and carries
 * a `PanelOpening` that animates them when the root is activated. `AddEndPanels` stores the roots
 * and buttons in the manager.
 */
#include "content/kit/hud/end_panels.h"

#include <tuple>
#include <utility>

#include "content/kit/hud/look.h"
#include "content/kit/hud/panel_opening.h"

namespace kit {
namespace {

using namespace hud_look;

// What differs between the panels. Whatever is left out keeps its default, so the fail panel has
// no stars.
struct Verdict {
  std::string name;
  std::string title;
  std::string remark;
  Color color;
  float tilt = 0;  ///< Degrees.
  bool hasStars = false;
  std::string buttonName;
  std::string buttonLabel;
  Color buttonColor;
};

void AddStars(ui::Parent board, PanelOpening& opening) {
  // `side` sets place, size and tilt at once: -1 gives a star of 72 at x -84, turned by -14, and 0
  // an upright one of 92 in the middle. They join the pieces from left to right, which is the
  // order they pop in.
  for (const float side : {-1.f, 0.f, 1.f}) {
    const float size = side == 0 ? 92 : 72;
    const auto star = ui::AddImage(board, "Star",
                                   {.anchor = anchor::kBottom,
                                    .at = {side * 84, side == 0 ? -20 : -10},
                                    .size = Vec2(size),
                                    .turn = side * 14},
                                   {.color = kSlate, .polygon = outline::Star()});
    // The gold face is 18 smaller than the slate star under it, which leaves a dark rim. As a
    // child of the star it scales along with it.
    ui::AddImage(star, "Face", {.size = Vec2(size - 18)}, {.color = kGold, .polygon = outline::Star()});
    opening.pieces.push_back(star->transform());
  }
}

/// The verdict at the top and its button at the bottom, which leaves the middle to the stuntman.
std::pair<Ref<UiRect>, Ref<Button>> AddEndPanel(ui::Parent canvas, Ref<UiRect> playWidgets,
                                                const Verdict& verdict) {
  const auto root = ui::AddRect(canvas, verdict.name);
  // Must come before the component is added: on an active object `OnEnable` could run at once,
  // while `playWidgets` is still unset, and it would switch off the play display during building.
  root->object().SetActive(false);
  const auto opening = root->object().Add<PanelOpening>();
  opening->playWidgets = playWidgets->object();

  const auto board = AddClapperboard(
      root, "Verdict", {.anchor = anchor::kTop, .at = {0, -160}, .size = {430, 144}, .turn = verdict.tilt},
      verdict.color, 0);
  ui::AddLabel(board, verdict.title, {.at = {0, 26}, .size = {390, 76}},
               {.fontSize = 60, .color = verdict.color});
  ui::AddLabel(board, verdict.remark, {.at = {0, -28}, .size = {390, 40}}, {.fontSize = 30, .color = kChalk});
  // The order of `pieces` is the order of popping: board, stars, button. On the complete panel the
  // button is fifth and starts 0.24 seconds in; on the fail panel it is second and starts after
  // 0.06.
  opening->pieces.push_back(board->transform());
  if (verdict.hasStars) AddStars(board, *opening);

  // Hangs from the root and not from the board, so it neither tilts nor scales with the verdict.
  const auto button = AddMainButton(root, verdict.buttonName, verdict.buttonLabel, verdict.buttonColor, 110);
  opening->pieces.push_back(button->transform());
  return {root, button};
}

}  // namespace

// Both panels get the same `playWidgets`, and they must not be inside it, or opening one would
// switch it off too.
void AddEndPanels(ui::Parent canvas, Ref<UiRect> playWidgets, Taluvex::UIManager& manager) {
  std::tie(manager.levelCompleteRect, manager.nextBtn) = AddEndPanel(canvas, playWidgets,
                                                                     {.name = "Complete",
                                                                      .title = "THAT'S A WRAP!",
                                                                      .remark = "Stunt complete",
                                                                      .color = kGold,
                                                                      .tilt = 2,
                                                                      .hasStars = true,
                                                                      .buttonName = "Next",
                                                                      .buttonLabel = "NEXT",
                                                                      .buttonColor = kGreen});
  std::tie(manager.levelFailRect, manager.restartBtn) = AddEndPanel(canvas, playWidgets,
                                                                    {.name = "Fail",
                                                                     .title = "CUT!",
                                                                     .remark = "Let's go for another take",
                                                                     .color = kRed,
                                                                     .tilt = -3,
                                                                     .buttonName = "Restart",
                                                                     .buttonLabel = "RESTART",
                                                                     .buttonColor = kOrange});
}

}  // namespace kit
