/*
 * Takes components and their objects from creation to destruction. A component enters through
 * Adopt, settles with its batch in Build, starts in RunFirstFrameCalls, and then stands in the
 * lists for the recurring calls it overrides. Dooming just raises a flag; DestroyDoomed later
 * finishes the doomed components, frees them, and frees their objects last. Lists and objects hold
 * plain pointers to components, which must be cleared before a component is freed.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <utility>

#include "platform/engine/console.h"

namespace {

/// Empties `components` and gives those that still exist, in calling order.
std::vector<Ref<Component>> TakeInOrder(std::vector<Ref<Component>>& components) {
  std::vector<Ref<Component>> taken = std::exchange(components, {});
  std::erase(taken, nullptr);
  // Stable, so equal orders keep the sequence in which they were added. Nulls must be gone by now,
  // since every entry is dereferenced.
  std::ranges::stable_sort(taken, {}, [](const Ref<Component>& component) { return component->Order(); });
  return taken;
}

}  // namespace

void World::CallList::Insert(Component& component) {
  // An upper bound puts a newcomer behind its equals: with orders 0, 5, 5, another 5 goes last and
  // another 0 goes second.
  _members.insert(std::ranges::upper_bound(_members, component.Order(), {}, &Component::Order), &component);
}

void World::CallList::RemoveDestroyed() {
  std::erase_if(_members, [](Component* member) { return member->_stage == Component::Stage::Destroyed; });
}

template <void (Component::*Call)()>
void World::CallList::Run() const {
  // Walks the list itself, so no callback may lead to Insert or RemoveDestroyed, which would
  // invalidate the iterators.
  for (Component* member : _members) {
    if (member->_isLive) console::Guarded([member] { (member->*Call)(); });
  }
}

Ref<SceneObject> World::Create(std::string name, Scene* scene) {
  return _objects.emplace_back(new SceneObject(std::move(name), scene)).get();
}

void World::Adopt(std::unique_ptr<Component> component) {
  Component* added = _components.emplace_back(std::move(component)).get();
  Build([&] { _beingBuilt.push_back(added); });
}

void World::Build(const std::function<void()>& build) {
  const bool isOutermost = !std::exchange(_isBuilding, true);
  console::Guarded(build);
  if (!isOutermost) return;
  // Lowered before settling, so that a component added by a settling one opens a batch of its own
  // instead of waiting in one already taken.
  _isBuilding = false;

  const std::vector<Ref<Component>> built = TakeInOrder(_beingBuilt);
  for (const Ref<Component>& component : built) component->_stage = Component::Stage::Built;
  for (const Ref<Component>& component : built) component->Settle();
}

void World::RunFirstFrameCalls() {
  std::vector<Ref<Component>> doomed;
  // Repeats because OnFirstFrame may queue more components, which then start in this same frame.
  // Doomed ones go to a separate list, or the loop would not end.
  while (!_awaitingFirstFrame.empty()) {
    for (const Ref<Component>& component : TakeInOrder(_awaitingFirstFrame)) {
      if (!component->_isLive || component->_stage != Component::Stage::Created) continue;
      component->IsDoomed() ? doomed.push_back(component) : Start(*component);
    }
  }
  // They keep waiting, since one whose ancestor is doomed may yet be moved to safety.
  _awaitingFirstFrame = std::move(doomed);
}

void World::Start(Component& component) {
  // Set first, so a component that was queued twice starts once.
  component._stage = Component::Stage::Started;
  if (component._calls.frame) _frameCalls.Insert(component);
  if (component._calls.physicsStep) _physicsStepCalls.Insert(component);
  if (component._calls.lateFrame) _lateFrameCalls.Insert(component);
  console::Guarded([&] { component.OnFirstFrame(); });
}

void World::RunFrameCalls() {
  _frameCalls.Run<&Component::OnFrame>();
}

void World::RunPhysicsStepCalls() {
  _physicsStepCalls.Run<&Component::OnPhysicsStep>();
}

void World::RunLateFrameCalls() {
  _lateFrameCalls.Run<&Component::OnLateFrame>();
}

void World::Broadcast(const std::function<void(Component&)>& notify) {
  // Notifying may add components and move the vector's storage, hence the index. The count is
  // fixed beforehand, so newcomers are not notified.
  for (std::size_t index = 0, count = _components.size(); index < count; ++index) {
    Component& component = *_components[index];
    if (component._isLive) console::Guarded([&] { notify(component); });
  }
}

void World::DestroyDoomed() {
  if (!_hasDoomed) return;
  // A last callback, or a destructor, may doom something more or hang it on a doomed object.
  while (FinishDoomedComponents()) {
    while (FinishDoomedComponents()) continue;
    FreeFinishedComponents();
  }
  FreeDoomedObjects();
  _hasDoomed = false;
  NoteHierarchyChange();
}

bool World::FinishDoomedComponents() {
  bool hasFinishedAny = false;
  // Unlike in Broadcast, the size is read anew each time, so components added by a last call are
  // examined in the same pass.
  for (std::size_t index = 0; index < _components.size(); ++index) {
    Component& component = *_components[index];
    if (component._stage == Component::Stage::Destroyed || !component.IsDoomed()) continue;
    // An object that has begun to die is not saved by leaving its doomed parent.
    component._object->_isDoomed = component._object->IsDoomed();
    // Must leave the stage at Destroyed, or the next pass would take this component again and
    // DestroyDoomed would not end.
    component.Finish();
    hasFinishedAny = true;
  }
  return hasFinishedAny;
}

void World::FreeFinishedComponents() {
  for (CallList* list : {&_frameCalls, &_physicsStepCalls, &_lateFrameCalls}) list->RemoveDestroyed();
  // Their destructors run on return, when every list is in order again.
  std::vector<std::unique_ptr<Component>> finished;
  for (std::unique_ptr<Component>& component : _components) {
    if (component->_stage != Component::Stage::Destroyed) continue;
    std::erase(component->_object->_components, component.get());
    finished.push_back(std::move(component));
  }
  std::erase(_components, nullptr);
}

void World::FreeDoomedObjects() {
  // Children are marked while their ancestors can still be asked.
  for (const auto& object : _objects) object->_isDoomed = object->IsDoomed();
  // Cuts just the top of each doomed branch from its surviving parent: if A stays while its child
  // B and grandchild C go, B alone is unlinked.
  for (const auto& object : _objects) {
    const Transform* parent = object->_transform._parent;
    if (object->_isDoomed && parent && !parent->object()._isDoomed) object->_transform.Unlink();
  }
  std::erase_if(_objects, [](const auto& object) { return object->_isDoomed; });
}

void World::DestroyObjectsOf(const Scene& scene) {
  const auto belongs = [&](const auto& object) {
    return !object->_transform._parent && object->_scene == &scene;
  };
  // What a dying object makes in its scene must go, too.
  while (std::ranges::any_of(_objects, belongs)) {
    for (const auto& object : _objects) {
      if (belongs(object)) object->Destroy();
    }
    DestroyDoomed();
  }
}

void World::DestroyEverything() {
  while (!_objects.empty()) {
    for (const auto& object : _objects) object->Destroy();
    DestroyDoomed();
  }
}
