/*
 * Scales a panel's pieces from a clock that restarts whenever the panel is enabled. `OnEnable`
 * scales them at once, so none shows at its old size before the first `OnFrame`.
 */
#include "content/kit/hud/panel_opening.h"

#include "platform/engine/timing.h"
#include "platform/tween/ease.h"

namespace kit {
namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kSecondsBetweenPops = 0.06f;

}  // namespace

void PanelOpening::OnEnable() {
  playWidgets->SetActive(false);
  _secondsOpen = 0;
  ScalePieces();
}

void PanelOpening::OnFrame() {
  _secondsOpen += timing::RealDelta();
  ScalePieces();
}

void PanelOpening::ScalePieces() {
  float seconds = _secondsOpen;
  for (const Ref<Transform>& piece : pieces) {
    // After 0.1 seconds the first piece is at 0.4 of its pop, the second at 0.16 and the third
    // still below 0, so `Eased` also gets values outside 0 to 1.
    piece->SetLocalScale(Eased(Ease::OutBack, seconds / kPopSeconds));
    seconds -= kSecondsBetweenPops;
  }
}

}  // namespace kit
