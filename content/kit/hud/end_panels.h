#pragma once

#include "game/hud/ui_manager.h"
#include "platform/ui/widgets.h"

namespace kit {

/// Builds the complete and the fail panel, inactive, and wires them and their buttons to `manager`.
/// Whichever opens switches `playWidgets` off.
void AddEndPanels(ui::Parent canvas, Ref<UiRect> playWidgets, Taluvex::UIManager& manager);

}  // namespace kit
