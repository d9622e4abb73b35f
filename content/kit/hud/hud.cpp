/*
 * Assembles a level's display in code and hands its parts to the `UIManager` and the returned
 * `Hud`. `MakeHud` creates the canvas and the manager first, since the helpers write into the
 * manager as they go. What belongs to play sits under one "Play" rect, and the end panels beside
 * it, so that they can switch it off as a whole. Pieces that wait for their moment are either at
 * scale 0 or inactive.
 */
#include "content/kit/hud/hud.h"

#include <algorithm>
#include <utility>

#include "content/kit/hud/end_panels.h"
#include "content/kit/hud/look.h"
#include "platform/ui/widgets.h"

namespace kit {
namespace {

using namespace hud_look;
using Taluvex::UIManager;
using ui::AddImage;
using ui::AddLabel;
using ui::AddRect;
using ui::Parent;
using ui::RectOf;

/// For the pieces that scripts show by tweening their scale.
void ShrinkAway(Parent piece) {
  piece->transform().SetLocalScale(0.f);
}

// Draws an L in each corner out of two thin bars. The corner serves as both anchor and pivot, so a
// bar grows from there towards the middle.
void AddViewfinder(Parent parent) {
  constexpr float kInset = 14;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    // Maps 0 to 1 and 1 to -1: the corner (1, 0) gives (-1, 1), which moves the bars left and up,
    // away from the edges.
    const Vec2 inwards = 1.f - 2.f * corner;
    for (const Vec2 size : {Vec2(52, 4), Vec2(4, 52)}) {
      AddImage(parent, "Viewfinder",
               {.anchor = {corner}, .at = inwards * kInset, .size = size, .pivot = corner},
               {.color = kChalk, .cornerRadius = Image::kRound});
    }
  }
}

/// The recording badge and the level text, in the upper corners.
void AddBadges(Parent parent, UIManager& manager) {
  const ui::ImageStyle pill{.color = kGlass, .cornerRadius = Image::kRound};

  const auto rec =
      AddImage(parent, "Recording",
               {.anchor = anchor::kTopLeft, .at = {30, -30}, .size = {112, 42}, .pivot = {0, 1}}, pill);
  // The manager gets the red light alone, so it can change without the badge and its lettering.
  manager.recImage =
      AddImage(rec, "Light", {.at = {-32, 0}, .size = {22, 22}},
               {.color = kRed, .cornerRadius = Image::kRound, .shadow = {.color = kRed, .softness = 10}});
  AddLabel(rec, "REC", {.at = {14, 0}, .size = {60, 36}}, {.fontSize = 25, .color = kChalk});

  const auto level =
      AddImage(parent, "Level",
               {.anchor = anchor::kTopRight, .at = {-30, -30}, .size = {146, 42}, .pivot = {1, 1}}, pill);
  manager.levelNoSceneText = AddLabel(level, "", {.size = {122, 36}}, {.fontSize = 25, .color = kChalk});
}

/// A card under the badges that is just large enough for its text.
Ref<UiRect> AddObjective(Parent parent, std::string objective) {
  // The most that the text may take up, and the width at which it wraps. The badges end 72 below
  // the top edge, and the card starts at 82.
  const Vec2 room{432, 68};
  const auto card = AddImage(parent, "Objective",
                             {.anchor = anchor::kTop, .at = {0, -82}, .size = room, .pivot = {0.5f, 1}},
                             {.color = kChalk,
                              .cornerRadius = 22,
                              .borderWidth = 4,
                              .borderColor = kSlate,
                              .shadow = {{0, -4}, kSlate}});
  const auto label =
      AddLabel(card, std::move(objective), {.size = room}, {.fontSize = 30, .color = kSlate, .wraps = true});
  // The text has to be laid out before the card can be sized. A text of 200 by 36 gives a card of
  // 248 by 60, where the minimum height applies; one of 300 by 72 gives 348 by 88. The pivot at
  // the top middle makes the card grow downwards and evenly to both sides.
  const Vec2 written = label->Layout(room).size;
  RectOf(card)->size = {written.x + 48, std::max(written.y + 16, 60.f)};
  return RectOf(card);
}

void AddStartCard(Parent parent, UIManager& manager) {
  const auto card = AddClapperboard(
      parent, "Start", {.anchor = anchor::kBottom, .at = {0, 128}, .size = {350, 150}}, kChalk, 8);
  // The manager holds the whole card and, below, the prompt by itself, so each can be moved or
  // scaled separately.
  manager.startRectTransform = card;
  manager.levelNoStartText =
      AddLabel(card, "", {.at = {0, 36}, .size = {300, 64}}, {.fontSize = 50, .color = kChalk});
  AddImage(card, "Chalk line", {.size = {302, 3}}, {.color = kChalk.WithAlpha(0.25f)});
  manager.startTextRectTransform = RectOf(
      AddLabel(card, "TAP TO START", {.at = {0, -37}, .size = {260, 50}}, {.fontSize = 34, .color = kGold}));
}

// Starts empty, so the whole arrow shows in faint chalk. Raising `fillAmount` spreads the gold
// along `direction`, which for both arrows is the way they point.
Ref<UiRect> AddHintArrow(Parent hint, float x, std::vector<Vec2> shape, FillDirection direction) {
  const auto arrow = AddImage(hint, "Arrow", {.at = {x, 0}, .size = {36, 32}},
                              {.color = kGold, .polygon = std::move(shape)});
  arrow->fillAmount = 0;
  arrow->fillDirection = direction;
  arrow->unfilledColor = kChalk.WithAlpha(0.3f);
  return RectOf(arrow);
}

// `hud.manager` must be set before this call. The hint's lower edge is at 136 and the Continue
// button's upper edge at 122, so the two don't touch.
void AddHint(Parent parent, Hud& hud) {
  const auto hint = AddImage(parent, "Hint", {.anchor = anchor::kBottom, .at = {0, 164}, .size = {484, 56}},
                             {.color = kGlass, .cornerRadius = Image::kRound});
  AddLabel(hint, "Drag the rings to pose!", {.size = {300, 40}}, {.fontSize = 26, .color = kChalk});
  hud.leftArrow = AddHintArrow(hint, -208, outline::LeftArrow(), FillDirection::Leftwards);
  hud.rightArrow = AddHintArrow(hint, 208, outline::RightArrow(), FillDirection::Rightwards);
  hud.manager->tutorialRect = RectOf(hint);
  ShrinkAway(hint);
}

// Shares its middle, 82 above the bottom, with the Continue button, so only one of them should be
// visible at a time. Unlike the hint it is hidden by being inactive, and setting its scale would
// not show it.
Ref<SceneObject> AddNudge(Parent parent) {
  const auto nudge = AddImage(parent, "Nudge", {.anchor = anchor::kBottom, .at = {0, 82}, .size = {400, 52}},
                              {.color = kGlass, .cornerRadius = Image::kRound});
  AddLabel(nudge, "Grab a ring once more to go on", {.size = {360, 40}}, {.fontSize = 26, .color = kGold});
  nudge->object().SetActive(false);
  return nudge->object();
}

}  // namespace

Hud MakeHud(Scene& scene, std::string objective) {
  const auto canvas = ui::AddCanvas(*scene.Create("HUD"));
  Hud hud{.manager = canvas->object().Add<UIManager>()};

  const auto playWidgets = AddRect(canvas, "Play");
  AddViewfinder(playWidgets);
  AddBadges(playWidgets, *hud.manager);
  hud.manager->objectiveRect = AddObjective(playWidgets, std::move(objective));
  AddStartCard(playWidgets, *hud.manager);
  AddHint(playWidgets, hud);
  hud.nudge = AddNudge(playWidgets);

  hud.continueButton = AddMainButton(playWidgets, "Continue", "CONTINUE", kGreen, 82);
  // The same object as the button, kept as a rect because it is shown by its scale.
  hud.continueRect = RectOf(hud.continueButton);
  ShrinkAway(hud.continueRect);

  // The panels go on the canvas itself and only refer to `playWidgets`.
  AddEndPanels(canvas, playWidgets, *hud.manager);
  return hud;
}

}  // namespace kit
