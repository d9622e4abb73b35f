/*
 * Finds states by a per-type index and destroys them by age. Indices outlast the states: after
 * DestroyStates a slot is null, and its next use makes a new state.
 */
#include "platform/engine/engine_state.h"

#include <vector>

namespace {

struct OwnedState {
  std::size_t index;
  void (*destroy)(void*);
};

std::vector<void*> statesByIndex;
std::vector<OwnedState> statesByAge;

}  // namespace

std::size_t detail::NewStateIndex() {
  statesByIndex.push_back(nullptr);
  return statesByIndex.size() - 1;
}

void* detail::FindState(std::size_t index) {
  return statesByIndex[index];
}

void* detail::AdoptState(std::size_t index, void* state, void (*destroy)(void*)) {
  statesByAge.push_back({index, destroy});
  return statesByIndex[index] = state;
}

void detail::DestroyStates() {
  // Youngest first: a state may lean on those that it used while it was made.
  while (!statesByAge.empty()) {
    const OwnedState youngest = statesByAge.back();
    // Removed before it is destroyed, so a state first made by that destructor lands at the end
    // and is destroyed next. The slot is cleared afterwards, so the destructor can still find its
    // own state.
    statesByAge.pop_back();
    youngest.destroy(statesByIndex[youngest.index]);
    statesByIndex[youngest.index] = nullptr;
  }
}
