/*
 * Stores the layer names in the engine's state and finds a layer by scanning them.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>

#include "platform/engine/engine_state.h"

namespace layers {
namespace {

struct LayerNames {
  std::array<std::string, kCount> names{"Default"};
};

}  // namespace

void SetName(int layer, std::string name) {
  // Throws std::out_of_range for a number outside 0 to 31.
  EngineState<LayerNames>().names.at(layer) = std::move(name);
}

int Find(std::string_view name) {
  const auto& names = EngineState<LayerNames>().names;
  const auto found = std::ranges::find(names, name);
  // Unnamed layers hold empty names, which an empty search would otherwise match.
  return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace layers
