#pragma once

#include "platform/scene/component.h"

namespace Taluvex {

/// Reports the player's way through the levels to the game-analytics SDK.
class GAHandler final : public Component {
 public:
  static inline Ref<GAHandler> Instance;

  /// The load-time entry point.
  static void OnGameStart();

  void LevelStartedGA(int levelNo);
  void LevelCompletedGA(int levelNo);
  void LevelFailedGA(int levelNo);

  /// Makes this the persistent instance, or destroys its object if there is one already.
  void Singleton();

  void OnCreate() override { Singleton(); }
};

}  // namespace Taluvex
