#pragma once

#include "content/kit/hud/hud.h"
#include "game/posing/effector_manager.h"

namespace kit {

/// Continue comes only with the second grab, so a player who is done after one drag would be left waiting.
/// This shows the HUD's nudge for just that time.
class SecondGrabNudge final : public Component {
 public:
  SecondGrabNudge(Ref<Taluvex::EffectorManager> posing, const Hud& hud) : _posing(posing), _hud(hud) {}

  void OnLateFrame() override;

 private:
  Ref<Taluvex::EffectorManager> _posing;
  Hud _hud;
};

}  // namespace kit
