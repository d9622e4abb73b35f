/*
 * Both forms of Instantiate hand Copy a placement step, and Copy creates the root, then parents,
 * fills and places it inside one World::Build.
 */
#include "platform/assets/template.h"

#include "platform/scene/world.h"

Template::Template(std::string templateName, Builder build) : _build(std::move(build)) {
  name = std::move(templateName);
}

Ref<SceneObject> Template::Instantiate(Ref<Transform> parent) const {
  return Copy(parent, [](Transform&) {});
}

Ref<SceneObject> Template::Instantiate(Vec3 position, Quat rotation, Ref<Transform> parent) const {
  return Copy(parent, [&](Transform& root) {
    root.SetPosition(position);
    root.SetRotation(rotation);
  });
}

Ref<SceneObject> Template::Copy(Ref<Transform> parent, const std::function<void(Transform&)>& place) const {
  const Ref<SceneObject> root = SceneObject::Create(name);
  EngineState<World>().Build([&] {
    root->transform().SetParent(parent, Keep::LocalPose);
    _build(*root);
    // Placing comes last, so a position and rotation given by the caller win over any that the
    // builder set.
    place(root->transform());
  });
  return root;
}
