#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/playtest/player.h"

namespace playtest {

/// The driver's command line.
struct Options {
  /// Throws `BadInput`.
  static Options Parse(const std::vector<std::string>& arguments);
  /// What `--help` prints.
  static std::string Help();

  bool listsScenes = false;
  bool showsHelp = false;
  std::string take;
  std::string scene;
  std::string dataFolder;
  std::string shotFolder;
  Vec2 screenSize{540, 960};
  Clock clock;
};

}  // namespace playtest
