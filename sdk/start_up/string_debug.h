#pragma once

#include <string_view>

#include "platform/engine/console.h"

namespace KelvaneSDK {

/// The SDK layer's console lines.
class StringDebug {
 public:
  /// `hexColorCode` has six digits, such as "00ffff".
  static void Log(std::string_view str, std::string_view hexColorCode) {
    console::Info("<color=#{0}>{1}</color>", hexColorCode, str);
  }

  static void Log(std::string_view str) { console::Info("{}", str); }
};

}  // namespace KelvaneSDK
