#include "toolkit/text/time_string.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"

std::string TimeString::FromSeconds_0toMAX(float seconds) {
  const int whole = std::max(ToInt(std::nearbyint(seconds)), 0);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}
