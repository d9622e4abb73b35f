#pragma once

#include <deque>
#include <vector>

#include "core/math/math_function.h"
#include "platform/assets/template.h"
#include "platform/scene/component.h"

namespace quorin::gameplay {

/// One template of a pool.
struct PrefabInfo {
  float ratioOfSpawn = 1;  ///< Its weight, 0 to 1, both in the size of its stock and in the random choice.
  Ref<Template> prefabReference;
};

/// An object pool. It stocks inactive copies of its templates as its children when it is created, and makes
/// one more whenever a stock runs dry.
class PreLoadedPrefab final : public Component {
 public:
  int numberOfPrefabForEachType = 1;  ///< The stock of a template of weight 1.
  std::vector<PrefabInfo> prefabInfoReferences;

  /// An activated copy of a template chosen by weight; empty when no template has any.
  Ref<SceneObject> Pop();
  /// An activated copy of `prefab`; empty when the pool does not have that template.
  Ref<SceneObject> PopSpeceficObject(Ref<Template> prefab);
  /// `PopSpeceficObject`, or `Pop` without a template.
  Ref<SceneObject> PullPreloadedPrefab(Ref<Template> prefab = {});

  /// Takes a copy back as it is. An object that is not on loan is ignored.
  void Push(Ref<SceneObject> copy);
  void PushPreloadedPrefab(Ref<SceneObject> copy, bool shouldDeactivate = true);

  void OnCreate() override;

 private:
  struct ActivePrefabInfo {
    std::size_t t_IndexOfPreloadedPrefabList;
    Ref<SceneObject> gameObjectReference;
  };

  void CalculatePriority();
  void CreateObject(std::size_t prefabIndex);
  Ref<SceneObject> Lend(std::size_t prefabIndex);

  std::vector<std::deque<Ref<SceneObject>>> m_ListOfPreloadedPrefab;  ///< The stock of each template.
  std::vector<ActivePrefabInfo> m_ListOfActivePreloadedPrefab;
  std::vector<core::PriorityBound> priorityBoundary;
};

}  // namespace quorin::gameplay
