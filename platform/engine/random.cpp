#include "platform/engine/random.h"

#include <random>

#include "platform/engine/device.h"
#include "platform/engine/engine_state.h"

namespace rng {
namespace {

struct Stream {
  std::mt19937 bits{Device::Current().randomSeed};
};

// The standard distributions differ between libraries, and a seed should give one run everywhere.
std::uint32_t NextBits() {
  return EngineState<Stream>().bits();
}

}  // namespace

float Value() {
  return static_cast<float>(NextBits() / static_cast<double>(std::mt19937::max()));
}

float Range(float min, float max) {
  return min + (max - min) * Value();
}

int Integer(int min, int end) {
  const std::int64_t count = static_cast<std::int64_t>(end) - min;
  return count > 0 ? static_cast<int>(min + NextBits() % count) : min;
}

Vec3 InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace rng
