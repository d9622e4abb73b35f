#pragma once

#include "platform/routine/routine.h"
#include "platform/scene/component.h"

namespace Taluvex {

/// Opens a level: it caps the frame rate, stores the player's place and reports the start. One to a scene.
class GameManager final : public Component {
 public:
  static inline Ref<GameManager> Instance;

  /// Lets the scene settle for a few frames, then stores and reports. The first frame starts it.
  Routine InitializeLevel();

  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace Taluvex
