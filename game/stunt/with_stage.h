#pragma once

#include <concepts>

#include "game/stunt/stunt_script.h"

namespace Taluvex {

/// A stunt script whose fields for the run go by the names of `StuntScript::Stage`, as those of most levels
/// do.
template <std::derived_from<StuntScript> Script>
class WithStage : public Script {
 public:
  Ref<Path> pathCreator;
  float speed = 0;  ///< Metres a second along the path.
  Ref<Button> continueButton;
  Ref<UiRect> uiButton;  ///< The Continue button's rectangle, at scale 0 until it pops in.
  Ref<VirtualCamera> vCam1;
  Ref<VirtualCamera> vCam2;
  Ref<VirtualCamera> vCam3;
  Event<> OnFirstSequence;  ///< Raised once, in the frame of the first tap.

  StuntScript::Stage StageFields() final {
    return {pathCreator, speed, continueButton, uiButton, vCam1, vCam2, vCam3, OnFirstSequence};
  }

 protected:
  using Script::Script;
};

}  // namespace Taluvex
