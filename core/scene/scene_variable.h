#pragma once

#include <utility>
#include <vector>

#include "core/scene/scene_transition_controller.h"
#include "core/variables/float_reference.h"

namespace quorin::core {

/// A scene, and the way to make the transition to it.
class SceneVariable final : public Asset {
 public:
  SceneVariable() { name = "SceneVariable"; }

  const std::string& SceneName() const { return sceneName; }

  /// Hands this asset's values to `SceneTransitionController::LoadScene`.
  void LoadScene(std::function<void(float)> OnUpdatingProgression = {},
                 std::function<void()> OnSceneLoaded = {}, float initalDelayToInvokeOnSceneLoaded = 0) const {
    SceneTransitionController::LoadScene(sceneName, std::move(OnUpdatingProgression),
                                         std::move(OnSceneLoaded), animationSpeedForLoadingBar,
                                         initalDelayToInvokeOnSceneLoaded, loadSceneMode);
  }

  std::string sceneName;
  FloatReference animationSpeedForLoadingBar;
  scenes::Mode loadSceneMode = scenes::Mode::Single;
};

/// A scene that is given either by its name or by a shared variable.
struct SceneReference {
  std::string sceneName;
  bool UseConstant = true;
  Ref<SceneVariable> Variable;
};

/// A list of scenes.
class SceneContainerAsset final : public Asset {
 public:
  SceneContainerAsset() { name = "SceneContainer"; }

  std::vector<SceneReference> listOfScene;
};

}  // namespace quorin::core
