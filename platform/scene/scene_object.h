#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/transform.h"

class Component;
class Scene;

namespace detail {

/// Which of the recurring calls a component's class overrides; the loop leaves out the others.
struct RecurringCalls {
  bool frame;
  bool physicsStep;
  bool lateFrame;
};

// A class that overrides a call names it as its own member, or has made it private.
using InheritedCall = void (Component::*)();

template <class T>
concept InheritsOnFrame = std::is_same_v<decltype(&T::OnFrame), InheritedCall>;
template <class T>
concept InheritsOnPhysicsStep = std::is_same_v<decltype(&T::OnPhysicsStep), InheritedCall>;
template <class T>
concept InheritsOnLateFrame = std::is_same_v<decltype(&T::OnLateFrame), InheritedCall>;

}  // namespace detail

/// A named thing in a scene: a transform, and the components that give it looks and behaviour.
class SceneObject final : public Referable {
 public:
  /// Makes a top-level object in the active scene.
  static Ref<SceneObject> Create(std::string name);
  Ref<SceneObject> CreateChild(std::string name, Vec3 localPosition = kZero);

  ~SceneObject() override;

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  /// Adds a new component. Unless a scene or a template is being built, its `OnCreate` runs at once.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component,
          {!detail::InheritsOnFrame<T>, !detail::InheritsOnPhysicsStep<T>, !detail::InheritsOnLateFrame<T>});
    return component;
  }

  /// The first component that is a `T`, which may be an interface; empty when there is none.
  template <class T>
  Ref<T> Get() const {
    for (const Ref<Component>& component : _components) {
      if (Ref<T> found = component.template As<T>()) return found;
    }
    return {};
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> present = Get<T>();
    return present ? present : Add<T>();
  }

  /// The nearest `T` on this object or above it.
  template <class T>
  Ref<T> GetInParents() const {
    if (const Ref<T> own = Get<T>()) return own;
    return _transform.Parent() ? _transform.Parent()->object().GetInParents<T>() : Ref<T>();
  }

  /// Every `T` on this object and below it, active or not, parents before their children.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() {
    std::vector<Ref<T>> all;
    for (const SceneObject* member : Family()) {
      for (const Ref<Component>& component : member->_components) {
        if (Ref<T> found = component.template As<T>()) all.push_back(found);
      }
    }
    return all;
  }

  /// The first of `GetAllInChildren`.
  template <class T>
  Ref<T> GetInChildren() {
    const std::vector<Ref<T>> all = GetAllInChildren<T>();
    return all.empty() ? Ref<T>() : all.front();
  }

  const std::vector<Ref<Component>>& Components() const { return _components; }

  /// This object and all below it, parents before their children.
  std::vector<SceneObject*> Family();
  /// The first object of that name in `Family`.
  Ref<SceneObject> Find(std::string_view wanted);

  /// The object's own switch.
  bool IsActiveSelf() const { return _isActiveSelf; }
  /// Its own switch and those of all its ancestors are on.
  bool IsActive() const { return _isActive; }
  void SetActive(bool isActive);

  /// Lets the object's whole hierarchy outlive scene changes.
  void MakePersistent();
  /// Destroys the object and its children at the end of the frame.
  void Destroy();

  std::string name;
  std::string tag;
  int layer = 0;  ///< 0 to 31.

 private:
  friend class Component;
  friend class Transform;
  friend class World;

  SceneObject(std::string name, Scene* scene);
  void Adopt(Component* component, detail::RecurringCalls calls);
  void RefreshActivity();
  bool IsDoomed() const;

  Transform _transform{*this};
  std::vector<Ref<Component>> _components;
  Scene* _scene;  ///< Counts on top-level objects only; null when persistent.
  bool _isActiveSelf = true;
  bool _isActive = true;
  bool _isDoomed = false;
};
