#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/locale/culture.h"

/// Numbers as text and back, without group separators. The last digit is rounded, halves away from zero.
namespace number_text {

/// Up to 15 significant digits, with an exponent only for the very large and small: "2.5", "1E+15".
std::string General(double value, const Culture& culture);

/// The same with the 7 significant digits of a float.
std::string General(float value, const Culture& culture);

/// Exactly `decimals` digits after the separator; with 0, a whole number (the format "F0").
std::string Fixed(double value, int decimals, const Culture& culture);

/// Two decimals and no zero before the separator (the format "#.00"): "12.50", ".50".
std::string TwoDecimals(double value, const Culture& culture);

/// The number that `text` holds, written with either decimal separator; nothing if it holds anything else.
std::optional<double> Parse(std::string_view text);

}  // namespace number_text
