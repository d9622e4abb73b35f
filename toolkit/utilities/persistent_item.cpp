/*
 * Keeps a map from identifier to item in the engine's state. An item claims its identifier when it
 * is created and makes its object persistent, or destroys the object if the identifier is taken.
 * `ActivateChildren` uses the same map to reach an item by identifier alone.
 */
#include "toolkit/utilities/persistent_item.h"

#include <map>
#include <vector>

#include "platform/engine/device.h"
#include "platform/engine/engine_state.h"

namespace {

struct Items : std::map<std::string, Ref<PersistentItem>> {};

}  // namespace

PersistentItem::PersistentItem() : persistenceID(std::to_string(Device::Current().now().Ticks())) {}

void PersistentItem::ActivateChildren(const std::string& id, bool active, bool warning) {
  const Items& items = EngineState<Items>();
  // An entry can outlast its item, so an unknown identifier and a destroyed item both end as an
  // empty reference for the one test below.
  const Ref<PersistentItem> item = items.contains(id) ? items.at(id) : nullptr;
  if (!item) {
    if (warning) console::Error("Item NotFound");
    return;
  }
  // A copy, since a child that wakes up may rearrange its siblings.
  for (Transform* child : std::vector(item->transform().Children())) child->object().SetActive(active);
}

void PersistentItem::OnCreate() {
  if (EngineState<Items>().try_emplace(persistenceID, this).second) {
    object().MakePersistent();
  } else {
    object().Destroy();
  }
}
