#pragma once

#include "platform/path/path.h"

namespace Taluvex {

/// Carries one object along a path, up to its end.
struct PathRider {
  float distance = 0;          ///< Metres from the path's start.
  bool turnsWithPath = false;  ///< Otherwise only the position follows.

  /// Goes on at `speed` metres a second for this frame's time.
  void Advance(Transform& rider, const Path& path, float speed);

  /// Carries on from the point of the path that is nearest to the rider, after the path has changed.
  void Resync(const Transform& rider, const Path& path);
};

}  // namespace Taluvex
