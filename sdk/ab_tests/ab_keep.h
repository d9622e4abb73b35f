#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/ab_tests/hard_ab.h"

namespace KelvaneSDK {

/// A value that a tester can choose.
struct ABDisplayDefinitions {
  std::string value;
  std::string significance;  ///< Its label; the value itself shows when this is empty.
};

/// The settings of one AB test.
struct ABKeep {
  std::string title;  ///< The name of the remote variable.
  ABtype ab_type{};   ///< Unique among the entries that are in use.
  bool disable_iOS = false;
  bool disable_Android = false;  ///< Leaves the entry out.
  bool isVolatile = false;       ///< The remote value replaces the stored one in every run.
  std::string editorDefaultValue;
  std::vector<ABDisplayDefinitions> displayDefinitions;
  std::shared_ptr<HardAB> hardAB;  ///< Set when `ABMan` builds its table.
};

}  // namespace KelvaneSDK
