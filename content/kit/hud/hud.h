#pragma once

#include <string>

#include "game/hud/ui_manager.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"

namespace kit {

/// The pieces of a level's head-up display that its scripts are wired to.
///
/// During play it keeps to the top 18 % and the bottom 14 % of the screen, and the hint sits just above that.
/// The objects of its buttons are named "Continue", "Next" and "Restart".
struct Hud {
  Ref<Taluvex::UIManager> manager;
  Ref<Button> continueButton;
  Ref<UiRect> continueRect;  ///< At scale 0 until the level pops it in.
  Ref<UiRect> leftArrow;     ///< Of the hint.
  Ref<UiRect> rightArrow;
  Ref<SceneObject> nudge;  ///< Asks for another grab, where Continue will be; inactive at first.
};

/// Builds and wires the whole display. `objective` may take two lines.
Hud MakeHud(Scene& scene, std::string objective);

}  // namespace kit
