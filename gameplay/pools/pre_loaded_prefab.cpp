/*
 * Lends copies of templates and takes them back, so that objects are reused instead of created
 * each time. Each row of the table has a queue of idle copies under the same index, and a loan
 * remembers that index so that a returned copy rejoins the right queue. The queues and the weight
 * bounds are built in OnCreate, which must run before a copy is requested.
 */
#include "gameplay/pools/pre_loaded_prefab.h"

#include <algorithm>

#include "platform/engine/random.h"
#include "platform/math/scalar.h"

namespace quorin::gameplay {

Ref<SceneObject> PreLoadedPrefab::Pop() {
  const float draw = rng::Value();
  for (std::size_t index = 0; index < priorityBoundary.size(); ++index) {
    const auto [lower, higher] = priorityBoundary[index];
    // Both ends are included, so a draw that ends one interval and starts the next goes to the
    // earlier row.
    if (lower <= draw && draw <= higher) return Lend(index);
  }
  return {};
}

Ref<SceneObject> PreLoadedPrefab::PopSpeceficObject(Ref<Template> prefab) {
  const auto info = std::ranges::find(prefabInfoReferences, prefab, &PrefabInfo::prefabReference);
  return info != prefabInfoReferences.end() ? Lend(info - prefabInfoReferences.begin()) : nullptr;
}

Ref<SceneObject> PreLoadedPrefab::PullPreloadedPrefab(Ref<Template> prefab) {
  return prefab ? PopSpeceficObject(prefab) : Pop();
}

void PreLoadedPrefab::Push(Ref<SceneObject> copy) {
  auto& loans = m_ListOfActivePreloadedPrefab;
  const auto loan = std::ranges::find(loans, copy, &ActivePrefabInfo::gameObjectReference);
  // A second return of the same copy finds no loan, which keeps it from entering the queue twice.
  if (loan == loans.end()) return;
  m_ListOfPreloadedPrefab.at(loan->t_IndexOfPreloadedPrefabList).push_back(copy);
  loans.erase(loan);
}

void PreLoadedPrefab::PushPreloadedPrefab(Ref<SceneObject> copy, bool shouldDeactivate) {
  if (copy && shouldDeactivate) copy->SetActive(false);
  Push(copy);
}

void PreLoadedPrefab::OnCreate() {
  CalculatePriority();
  // CreateObject reaches the queues through at, which throws unless they exist first.
  m_ListOfPreloadedPrefab.resize(prefabInfoReferences.size());
  for (std::size_t index = 0; index < prefabInfoReferences.size(); ++index) {
    // Weight 0.5 with 10 copies for each type stocks 5.
    const float stock =
        prefabInfoReferences[index].ratioOfSpawn * static_cast<float>(numberOfPrefabForEachType);
    for (int made = 0; made < ToInt(stock); ++made) CreateObject(index);
  }
}

void PreLoadedPrefab::CalculatePriority() {
  std::vector<float> weights;
  for (const PrefabInfo& info : prefabInfoReferences) weights.push_back(info.ratioOfSpawn);
  priorityBoundary = core::MathFunction::GetPriorityBound(weights);
}

void PreLoadedPrefab::CreateObject(std::size_t prefabIndex) {
  const Template& prefab = *prefabInfoReferences.at(prefabIndex).prefabReference;
  const Ref<SceneObject> copy = prefab.Instantiate(transform().Position());
  copy->SetActive(false);
  copy->transform().SetParent(transform());
  copy->transform().SetLocalPosition(kZero);
  copy->transform().SetLocalRotation(kNoRotation);
  m_ListOfPreloadedPrefab.at(prefabIndex).push_back(copy);
}

Ref<SceneObject> PreLoadedPrefab::Lend(std::size_t prefabIndex) {
  std::deque<Ref<SceneObject>>& stock = m_ListOfPreloadedPrefab.at(prefabIndex);
  // A copy that was given another parent may have died with it.
  while (!stock.empty() && !stock.front()) stock.pop_front();
  // The new copy lands in this same queue, so front is valid below.
  if (stock.empty()) CreateObject(prefabIndex);

  const Ref<SceneObject> copy = stock.front();
  stock.pop_front();
  m_ListOfActivePreloadedPrefab.push_back({prefabIndex, copy});
  copy->SetActive(true);
  return copy;
}

}  // namespace quorin::gameplay
