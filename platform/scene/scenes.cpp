/*
 * Gives games free functions over the engine's scene loader and world. Loads are passed on as
 * requests that the loader queues, while searches go through the world's objects immediately and
 * skip inactive ones.
 */
#include "platform/scene/scenes.h"

#include "platform/scene/scene_loader.h"
#include "platform/scene/world.h"

namespace scenes {
namespace {

SceneLoader& Loader() {
  return EngineState<SceneLoader>();
}

// The member pointer picks the field to compare, so names and tags share one search.
Ref<SceneObject> FindBy(std::string SceneObject::*label, std::string_view wanted) {
  for (const auto& object : EngineState<World>().Objects()) {
    if (object->IsActive() && (*object).*label == wanted) return object.get();
  }
  return {};
}

}  // namespace

Scene& Active() {
  return Loader().Active();
}

int Count() {
  return std::ssize(Application::Current().scenes);
}

void Load(int buildIndex) {
  Loader().Request(buildIndex);
}

void Load(std::string_view name, Mode mode) {
  Loader().Request(name, mode, nullptr);
}

std::shared_ptr<AsyncLoad> LoadAsync(std::string_view name, Mode mode) {
  const auto load = std::make_shared<AsyncLoad>();
  // The loader keeps a share of its own, and reads a use count of 1 as the caller having let go.
  return Loader().Request(name, mode, load) ? load : nullptr;
}

Event<const Scene&>& Unloaded() {
  return Loader().unloaded;
}

std::vector<Ref<SceneObject>> ActiveObjects() {
  std::vector<Ref<SceneObject>> active;
  for (const auto& object : EngineState<World>().Objects()) {
    if (object->IsActive()) active.push_back(object.get());
  }
  // The list is a snapshot: an object destroyed later leaves a dead handle in it.
  return active;
}

Ref<SceneObject> FindObject(std::string_view name) {
  return FindBy(&SceneObject::name, name);
}

Ref<SceneObject> FindTagged(std::string_view tag) {
  return FindBy(&SceneObject::tag, tag);
}

}  // namespace scenes
