#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kit {

/// Stages the opening of an end panel: it clears the screen and pops the panel's pieces in, one after
/// another.
///
/// It counts real time by itself, so that neither slow motion nor the killing of all tweens can leave the
/// player without a button.
class PanelOpening final : public Component {
 public:
  void OnEnable() override;
  void OnFrame() override;

  Ref<SceneObject> playWidgets;        ///< Switched off when the panel opens.
  std::vector<Ref<Transform>> pieces;  ///< Each grows from scale 0 to 1.

 private:
  void ScalePieces();

  float _secondsOpen = 0;
};

}  // namespace kit
