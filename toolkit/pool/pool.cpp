/*
 * Hands out copies of templates and takes them back for reuse, with one free list for each
 * template. `Instantiate` takes a free copy or makes one, and `Destroy` switches it off and puts
 * it back. An item's `alive` tells use from rest, while `_isKnown` marks it as the pool's own. The
 * lists live in the engine state, and items join them through `Destroy` or `RegisterToPool`.
 */
#include "toolkit/pool/pool.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/math/scalar.h"
#include "platform/scene/scenes.h"

namespace VEKT {
namespace {

struct FreeList {
  Ref<Template> original;
  std::vector<Ref<PooledItem>> copies;  ///< In the order in which they were freed.
};

struct FreeLists {
  std::vector<FreeList> lists;
  // Counts lists as they are made and doesn't fall when those of destroyed templates are dropped.
  int count = 0;
};

// Finds the template's list or adds an empty one. Use the reference at once: adding or erasing a
// list can move the others.
std::vector<Ref<PooledItem>>& FreeCopiesOf(Ref<Template> original) {
  auto& [lists, count] = EngineState<FreeLists>();
  const auto found = std::ranges::find(lists, original, &FreeList::original);
  if (found != lists.end()) return found->copies;
  count = SaturatingAdd(count, 1);
  return lists.emplace_back(FreeList{original}).copies;
}

/// Empty when the template has no free copy left.
Ref<PooledItem> ReuseCopy(Ref<Template> original) {
  // Dead handles are all equal, so the list of one destroyed template would pass for that of any other.
  std::erase_if(EngineState<FreeLists>().lists, [](const FreeList& list) { return !list.original; });
  std::vector<Ref<PooledItem>>& copies = FreeCopiesOf(original);
  // Free copies may have been destroyed meanwhile, for example along with their parent. Without
  // this, `back` could give a dead handle.
  std::erase(copies, nullptr);
  if (copies.empty()) return {};
  // The last one freed goes first: after A, B and C are freed, C is reused.
  const Ref<PooledItem> item = copies.back();
  copies.pop_back();

  if (item->alive) console::Error("Pool Error On - {}", item->object().name);
  item->alive = true;
  item->useCount = SaturatingAdd(item->useCount, 1);
  item->object().SetActive(true);
  return item;
}

}  // namespace

void PooledItem::OnCreate() {
  // Takes in copies placed in a scene as free. Without `original` there is no list to put them in.
  if (!alive && original && !_isKnown) Pool::RegisterToPool(this);
}

void PooledItem::OnDestroy() {
  // Frees a copy that is destroyed while in use. Its entry is dropped by `ReuseCopy` once the
  // handle is dead.
  if (alive) Pool::Destroy(object(), false);
}

Ref<SceneObject> Pool::Instantiate(Ref<Template> original, Vec3 position, Quat rotation,
                                   Ref<Transform> parent) {
  // A reference, so what is found or made here is kept for later calls. It is tested each time
  // because the object may have been destroyed.
  Ref<SceneObject>& keeper = UnmanagedPooledObjectParent;
  if (!keeper) keeper = scenes::FindObject("PoolKeeper");
  if (!keeper) keeper = SceneObject::Create("PoolKeeper");
  if (!parent) parent = keeper->transform();

  Ref<PooledItem> item = ReuseCopy(original);
  if (!item) item = MakeCopy(original, position, rotation);

  Transform& transform = item->transform();
  // The parent comes first, so that the position and rotation set below hold in the world whatever
  // the parent is.
  if (transform.Parent() != parent) transform.SetParent(parent);
  transform.SetPosition(position);
  transform.SetRotation(rotation);
  return item->object();
}

Ref<SceneObject> Pool::Instantiate(Ref<Template> original, Ref<Transform> parent) {
  return Instantiate(original, kZero, kNoRotation, parent);
}

void Pool::Destroy(Ref<SceneObject> gameObject, bool shouldTrash) {
  if (!gameObject) return;
  if (!IsPooled(gameObject)) {
    gameObject->Destroy();
    return;
  }
  const Ref<PooledItem> item = gameObject->Get<PooledItem>();
  // A second entry in the free list would let two callers be given the same copy.
  if (!item->alive) {
    console::Warning("Tried to destroy an object twice - {}", gameObject->name);
    return;
  }

  item->alive = false;
  gameObject->SetActive(false);
  FreeCopiesOf(item->original).push_back(item);
  // Without `shouldTrash` the copy stays under its present parent, and is lost if that is
  // destroyed.
  if (!shouldTrash) return;
  if (!UnmanagedPooledObjectParent) UnmanagedPooledObjectParent = SceneObject::Create("PoolManager");
  gameObject->transform().SetParent(UnmanagedPooledObjectParent->transform());
}

bool Pool::IsPooled(Ref<SceneObject> gameObject) {
  const Ref<PooledItem> item = gameObject ? gameObject->Get<PooledItem>() : nullptr;
  return item && item->_isKnown;
}

// Expects `alive` to be off already, as it doesn't clear it; `ReuseCopy` logs an error for a free
// item that has it on.
void Pool::RegisterToPool(Ref<PooledItem> ppitem) {
  if (!ppitem) {
    console::Error("Pre pooled item is null");
    return;
  }
  if (ppitem->_isKnown) throw std::invalid_argument('"' + ppitem->object().name + "\" is pooled already");
  ppitem->_isKnown = true;
  FreeCopiesOf(ppitem->original).push_back(ppitem);
  ppitem->object().SetActive(false);
}

int& Pool::poolCount() {
  return EngineState<FreeLists>().count;
}

Ref<PooledItem> Pool::MakeCopy(Ref<Template> original, Vec3 position, Quat rotation) {
  // The template needn't carry a `PooledItem`. The fields are set in either case, so values from
  // the template don't matter.
  const Ref<PooledItem> item = original->Instantiate(position, rotation)->GetOrAdd<PooledItem>();
  item->original = original;
  item->alive = true;
  item->useCount = 1;
  item->_isKnown = true;
  return item;
}

}  // namespace VEKT
