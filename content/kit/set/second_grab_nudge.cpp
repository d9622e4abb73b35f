/*
 * Each late frame, shows the nudge while posing is enabled, exactly one grab has been made and let
 * go, and Continue is still scaled to zero width.
 */
#include "content/kit/set/second_grab_nudge.h"

#include "platform/engine/input.h"
#include "platform/ui/ui_rect.h"

namespace kit {

void SecondGrabNudge::OnLateFrame() {
  const bool hasDraggedOnce = _posing->IsEnabled() && _posing->GrabCount() == 1 && !input::PointerHeld();
  const bool isContinueHidden = _hud.continueRect->transform().LocalScale().x == 0;
  _hud.nudge->SetActive(hasDraggedOnce && isContinueHidden);
}

}  // namespace kit
