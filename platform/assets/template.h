#pragma once

#include <functional>
#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/scene_object.h"

/// A recipe for an object with its components and children, from which any number of copies can be made.
class Template final : public Asset {
 public:
  /// `build` fills in the empty object that it is given.
  using Builder = std::function<void(SceneObject& root)>;

  explicit Template(Builder build) : _build(std::move(build)) {}
  Template(std::string templateName, Builder build);

  /// Makes a copy, named like the template, under `parent` or else at the top of the active scene.
  /// It is whole and in its place before any of its components hears `OnCreate`.
  Ref<SceneObject> Instantiate(Ref<Transform> parent = {}) const;
  Ref<SceneObject> Instantiate(Vec3 position, Quat rotation = kNoRotation, Ref<Transform> parent = {}) const;

 private:
  Ref<SceneObject> Copy(Ref<Transform> parent, const std::function<void(Transform&)>& place) const;

  Builder _build;
};
