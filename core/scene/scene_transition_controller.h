#pragma once

#include <functional>
#include <string>

#include "platform/routine/routine.h"
#include "platform/scene/scenes.h"

namespace quorin::core {

/// Loads a scene behind a smoothed progress value, and lets it open only once that value has been shown as 1.
class SceneTransitionController {
 public:
  /// Starts a transition, or logs an error while another one runs. A failure ends it with a console error.
  ///
  /// In each frame the shown progress closes the share `animationSpeedForLoadingBar` of its gap to the real
  /// one; 0 or less counts as 1. `OnSceneLoaded` runs `initalDelayToInvokeOnSceneLoaded` real seconds after
  /// the scene has opened. Either callback may be empty.
  static void LoadScene(std::string sceneName, std::function<void(float)> OnUpdatingProgression = {},
                        std::function<void()> OnSceneLoaded = {}, float animationSpeedForLoadingBar = 1,
                        float initalDelayToInvokeOnSceneLoaded = 0,
                        scenes::Mode loadSceneMode = scenes::Mode::Single);

  /// The routine that `LoadScene` starts.
  static Routine ControllerForLoadingScene(std::string sceneName,
                                           std::function<void(float)> OnUpdatingProgression,
                                           std::function<void()> OnSceneLoaded,
                                           float animationSpeedForLoadingBar,
                                           float initalDelayToInvokeOnSceneLoaded,
                                           scenes::Mode loadSceneMode);
};

}  // namespace quorin::core
