/*
 * Builds the object tree and passes activity down through it. New objects and components are
 * handed to the world, and destruction here only sets a mark and notifies the world. A change of
 * an object's switch, or of its parent, leads to RefreshActivity, which updates the family's flags
 * and then lets the components settle.
 */
#include "platform/scene/scene_object.h"

#include "platform/engine/engine_state.h"
#include "platform/scene/component.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace {

void CollectFamily(SceneObject& object, std::vector<SceneObject*>& family) {
  // Adding the object before its children gives the parents-first order that RefreshActivity
  // depends on.
  family.push_back(&object);
  for (Transform* child : object.transform().Children()) CollectFamily(child->object(), family);
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name) {
  return scenes::Active().Create(std::move(name));
}

Ref<SceneObject> SceneObject::CreateChild(std::string childName, Vec3 localPosition) {
  const Ref<SceneObject> child = EngineState<World>().Create(std::move(childName), _scene);
  // Keeping the local pose leaves the child's rotation and scale relative to the parent, instead
  // of offsetting them to preserve its world pose.
  child->_transform.SetParent(_transform, Keep::LocalPose);
  child->_transform.SetLocalPosition(localPosition);
  child->layer = layer;
  return child;
}

SceneObject::SceneObject(std::string name, Scene* scene) : name(std::move(name)), _scene(scene) {}

SceneObject::~SceneObject() = default;

std::vector<SceneObject*> SceneObject::Family() {
  std::vector<SceneObject*> family;
  CollectFamily(*this, family);
  return family;
}

Ref<SceneObject> SceneObject::Find(std::string_view wanted) {
  for (SceneObject* member : Family()) {
    if (member->name == wanted) return member;
  }
  return {};
}

void SceneObject::SetActive(bool isActive) {
  _isActiveSelf = isActive;
  RefreshActivity();
}

void SceneObject::MakePersistent() {
  // The scene counts on the top-level object only, so the mark goes on the root even when called
  // on a child.
  _transform.Root().object()._scene = nullptr;
}

void SceneObject::Destroy() {
  _isDoomed = true;
  EngineState<World>().NoteDoomed();
}

void SceneObject::Adopt(Component* component, detail::RecurringCalls calls) {
  component->_object = this;
  component->_calls = calls;
  _components.push_back(component);
  // This comes last because the world may run OnCreate at once, and that callback can already use
  // the object and its component list.
  EngineState<World>().Adopt(std::unique_ptr<Component>(component));
}

void SceneObject::RefreshActivity() {
  const auto shouldBeActive = [](const SceneObject& object) {
    const Ref<Transform> parent = object._transform.Parent();
    // Reads the parent's computed flag, not its switch, so the parent must be up to date first.
    return object._isActiveSelf && (!parent || parent->object()._isActive);
  };
  // Switching on a child of an inactive parent, for instance, changes nothing yet and ends here.
  if (_isActive == shouldBeActive(*this)) return;

  // The whole family switches before any callback runs, since a callback may rearrange it.
  std::vector<Ref<Component>> affected;
  for (SceneObject* member : Family()) {
    member->_isActive = shouldBeActive(*member);
    affected.insert(affected.end(), member->_components.begin(), member->_components.end());
  }
  for (const Ref<Component>& component : affected) component->Settle();
}

bool SceneObject::IsDoomed() const {
  // Looking upwards lets one marked object doom everything below it without marking each child.
  return _isDoomed || (_transform.Parent() && _transform.Parent()->object().IsDoomed());
}
