/*
 * Gives each Referable a slot whose counter tells a Ref whether its target still lives, and reuses
 * the slots of the dead.
 */
#include "platform/scene/ref.h"

#include <fmt/core.h>

#include <string>

#include "platform/engine/type_name.h"

namespace {

std::vector<std::uint32_t> freeSlots;

std::string PointeeName(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  if (name.ends_with('*')) name.pop_back();
  return name;
}

}  // namespace

void detail::ThrowDeadReference(const std::type_info& pointerType, bool wasEverSet) {
  throw DeadReference(fmt::format("Followed {} reference to {}", wasEverSet ? "a dead" : "an empty",
                                  PointeeName(pointerType)));
}

Referable::Referable() {
  if (freeSlots.empty()) {
    _slot = detail::generations.size();
    // Counters start at 1, so generation 0 marks a Ref that was never set.
    detail::generations.push_back(1);
  } else {
    _slot = freeSlots.back();
    freeSlots.pop_back();
  }
}

Referable::~Referable() {
  // If the counter goes from 1 to 2, handles holding 1 read as dead, and the slot's next occupant
  // is known by 2.
  ++detail::generations[_slot];
  freeSlots.push_back(_slot);
}
