#pragma once

#include "platform/math/color.h"

namespace quorin::gameplay {

/// The colour in which speech is written: `chosen`, or black when that was left all zero.
constexpr Color SpeechColor(Color chosen) {
  return chosen == kClear ? kBlack : chosen;
}

}  // namespace quorin::gameplay
