#pragma once

#include <string_view>

#include "sdk/start_up/kelvane_module.h"
#include "sdk/start_up/string_debug.h"

namespace KelvaneSDK {

/// A start-up module whose console lines have one switch.
class LoggingModule : public KelvaneModule {
 public:
  void ForceDisableLogs() final { enableModuleLogs = false; }

  bool enableModuleLogs = true;

 protected:
  void Log(std::string_view line) const {
    if (enableModuleLogs) StringDebug::Log(line, LogColorCode());
  }
};

}  // namespace KelvaneSDK
