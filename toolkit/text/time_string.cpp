#include "toolkit/text/time_string.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace {

/// Holds every whole number that a float can: the largest is below 2 to the 128th.
__extension__ using WholeSeconds = unsigned __int128;

}  // namespace

std::string TimeString::FromSeconds_0toMAX(float seconds) {
  // Written so that NaN fails the test and counts as 0.
  const float clamped = seconds > 0 ? std::fmin(seconds, std::numeric_limits<float>::max()) : 0;
  const auto whole = static_cast<WholeSeconds>(std::nearbyint(clamped));
  return fmt::format("{}:{:02}", whole / 60, static_cast<int>(whole % 60));
}
