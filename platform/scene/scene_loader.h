#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/application.h"
#include "platform/scene/scenes.h"

/// Keeps the open scenes and carries out the changes that `scenes` is asked for.
class SceneLoader {
 public:
  /// Opens the application's first scene; its entry points run before that scene is built.
  void Start();

  void Request(int buildIndex);
  /// False when there is no scene of that name. `progress` is null for a plain load.
  bool Request(std::string_view name, scenes::Mode mode, std::shared_ptr<scenes::AsyncLoad> progress);
  void ApplyRequests();

  Scene& Active();

  Event<const Scene&> unloaded;

 private:
  struct Change {
    const SceneRecipe* recipe;
    int buildIndex;
    scenes::Mode mode;
    std::shared_ptr<scenes::AsyncLoad> progress;
  };

  void Enqueue(Change change);
  void Apply(const Change& change);
  void UnloadAll();
  Scene& Open(const SceneRecipe& recipe, int buildIndex);
  void Build(const SceneRecipe& recipe, Scene& scene);

  std::vector<std::unique_ptr<Scene>> _open;  ///< The active scene first.
  std::vector<Change> _changes;
};
