#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

/// The owner of every object and component, and the one that makes their life-cycle calls.
/// It is the engine's business: scripts use `SceneObject`, `Component` and `scenes`.
class World {
 public:
  Ref<SceneObject> Create(std::string name, Scene* scene);
  void Adopt(std::unique_ptr<Component> component);

  /// Runs `build`, and only then lets the components that it added hear `OnCreate`.
  void Build(const std::function<void()>& build);

  void AwaitFirstFrame(Component& component) { _awaitingFirstFrame.push_back(component); }
  void RunFirstFrameCalls();
  void RunFrameCalls();
  void RunPhysicsStepCalls();
  void RunLateFrameCalls();
  /// Calls `notify` on every live component.
  void Broadcast(const std::function<void(Component&)>& notify);

  void NoteDoomed() { _hasDoomed = true; }
  void DestroyDoomed();
  void DestroyObjectsOf(const Scene& scene);
  void DestroyEverything();

  /// Rises whenever some transform gets a new parent, and whenever something is destroyed.
  std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }
  void NoteHierarchyChange() { ++_hierarchyVersion; }

  /// Oldest first.
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return _objects; }

 private:
  /// The started components that override one recurring call, by ordering value and then by age.
  class CallList {
   public:
    void Insert(Component& component);
    void RemoveDestroyed();
    template <void (Component::*Call)()>
    void Run() const;

   private:
    std::vector<Component*> _members;
  };

  void Start(Component& component);
  /// Makes their last calls; false when there was none left to finish.
  bool FinishDoomedComponents();
  void FreeFinishedComponents();
  void FreeDoomedObjects();

  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<Ref<Component>> _beingBuilt;
  std::vector<Ref<Component>> _awaitingFirstFrame;
  CallList _frameCalls;
  CallList _physicsStepCalls;
  CallList _lateFrameCalls;
  std::uint64_t _hierarchyVersion = 0;
  bool _isBuilding = false;
  bool _hasDoomed = false;
};
