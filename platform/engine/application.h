#pragma once

#include <functional>
#include <string>
#include <vector>

class Scene;

/// A scene's name and the function that builds it.
struct SceneRecipe {
  std::string name;
  std::function<void(Scene&)> build;
};

/// What an engine runs: the scenes, and the code that is called before the first of them.
struct Application {
  /// What the running engine was started with.
  static const Application& Current();

  std::string identifier = "app";
  std::string version = "1.0";
  std::vector<SceneRecipe> scenes;                 ///< By build index; the game opens with the first.
  std::vector<SceneRecipe> unlistedScenes;         ///< These have no build index and load by name only.
  std::vector<std::function<void()>> entryPoints;  ///< Called once each, in order, before any scene is built.
};
