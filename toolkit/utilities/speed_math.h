#pragma once

#include <bit>
#include <cstdint>

namespace VEKT::SpeedMath {

/// A square root within about 6.1 %, made by halving the exponent in the number's bits.
constexpr float Sqrt(float val) {
  constexpr std::int32_t kHalfOfTheExponentBias = 0x1fc00000;
  return std::bit_cast<float>((std::bit_cast<std::int32_t>(val) >> 1) + kHalfOfTheExponentBias);
}

}  // namespace VEKT::SpeedMath
