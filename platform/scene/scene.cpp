/*
 * Has the world make an object that belongs to this scene, then positions it.
 */
#include "platform/scene/scene.h"

#include "platform/scene/world.h"

Ref<SceneObject> Scene::Create(std::string objectName, Vec3 position) {
  const Ref<SceneObject> object = EngineState<World>().Create(std::move(objectName), this);
  object->transform().SetPosition(position);
  return object;
}
