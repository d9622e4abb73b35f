#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/scene_object.h"

/// A loaded scene. Its objects and assets are destroyed when it is unloaded.
class Scene final : public Referable {
 public:
  Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

  /// Makes a top-level object in this scene.
  Ref<SceneObject> Create(std::string objectName, Vec3 position = kZero);

  const std::string name;
  const int buildIndex;  ///< -1 for an unlisted scene.
  AssetStore assets;
};
