#pragma once

#include <LinearMath/btVector3.h>

#include <cstring>

/// A `btVector3` in one vector register, of whatever processor this is built for. The fourth lane is unused.
using Lanes = float __attribute__((vector_size(sizeof(btVector3))));

inline Lanes ToLanes(const btVector3& vector) {
  Lanes lanes;
  std::memcpy(&lanes, vector.m_floats, sizeof lanes);
  return lanes;
}

inline void Store(btVector3& vector, Lanes lanes) {
  std::memcpy(vector.m_floats, &lanes, sizeof lanes);
}

inline void Add(btVector3& vector, Lanes change) {
  Store(vector, ToLanes(vector) + change);
}

inline float Sum(Lanes lanes) {
  return lanes[0] + lanes[1] + lanes[2];
}

inline Lanes Cross(Lanes first, Lanes second) {
  const auto rolled = [](Lanes lanes) { return __builtin_shufflevector(lanes, lanes, 1, 2, 0, 3); };
  return rolled(first * rolled(second) - rolled(first) * second);
}
