#pragma once

#include <string>

namespace TimeString {

/// Whole minutes and two-digit seconds: 75.4 gives "1:15", and anything negative "0:00". Halves go to the
/// even second, and every float has its text, infinity that of the largest.
std::string FromSeconds_0toMAX(float seconds);

}  // namespace TimeString
