#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace playtest {

/// The driver's command line.
struct Options {
  /// Throws `BadInput`.
  static Options Parse(const std::vector<std::string>& arguments);

  bool listsScenes = false;
  std::string take;
  std::string scene;
  std::string dataFolder;
  std::string shotFolder;
  float framesPerSecond = 30;
  Vec2 screenSize{540, 960};
  std::uint32_t seed = 1;
};

}  // namespace playtest
