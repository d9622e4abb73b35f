#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A set of layers: bit n stands for layer n.
using LayerMask = std::uint32_t;

/// The 32 layers that objects are sorted into. Layer 0 is called "Default"; a game names the others.
namespace layers {

inline constexpr int kCount = 32;
inline constexpr LayerMask kAll = ~LayerMask{0};

/// The mask of one layer; an empty mask for a number that is no layer.
constexpr LayerMask MaskOf(int layer) {
  return layer >= 0 && layer < kCount ? LayerMask{1} << layer : 0;
}

void SetName(int layer, std::string name);

/// The layer of that name, or -1.
int Find(std::string_view name);

}  // namespace layers
