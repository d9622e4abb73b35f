/*
 * Writes numbers in two ways. `General` lets fmt round to a number of significant digits, while
 * `Fixed` and `TwoDecimals` round on the decimal digits themselves and then place the separator.
 * The culture supplies just that separator, and `Parse` does without one.
 */
#include "platform/locale/number_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/locale/plain_text.h"

namespace number_text {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

std::string Significant(double value, int digits, const Culture& culture) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  // This also keeps a negative zero from showing its sign.
  if (value == 0) return "0";
  std::string text = fmt::format("{:.{}G}", value, digits);
  std::ranges::replace(text, '.', culture.decimalSeparator);
  return text;
}

/// The digits of `magnitude` times ten to the `decimals`, rounded to a whole number.
///
/// It rounds the decimal that a person would write, not the binary value: 1.005 is a half, and goes up.
std::string ScaledDigits(double magnitude, int decimals) {
  // For 1.005 and two decimals the digits are 100500000000000 and the exponent is 0, so `kept` is
  // 3. "100" is followed by a 5 and becomes 101, which `Rounded` turns into "1.01".
  const std::string scientific = fmt::format("{:.{}e}", magnitude, kDoubleDigits - 1);
  const size_t exponentMark = scientific.find('e');
  const std::string digits = scientific.front() + scientific.substr(2, exponentMark - 2);
  const int kept = std::stoi(scientific.substr(exponentMark + 1)) + 1 + decimals;
  // Below 0, even the first digit lies too far right to round up. At exactly 0 it still can: 0.005
  // with two decimals gives 1, and the '0' put in front below leaves `stoll` something to read.
  if (kept < 0 || magnitude == 0) return "0";
  if (kept >= kDoubleDigits) return digits + std::string(kept - kDoubleDigits, '0');
  return std::to_string(std::stoll('0' + digits.substr(0, kept)) + (digits[kept] >= '5' ? 1 : 0));
}

std::string Rounded(double value, size_t fewestWholeDigits, int decimals, const Culture& culture) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const std::string digits = ScaledDigits(std::abs(value), decimals);
  // The zeros guarantee enough digits for the separator's place. 0.5 has the digits "50": `Fixed`
  // pads them to "050" for "0.50", and `TwoDecimals` leaves them for ".50".
  std::string text = fmt::format("{:0>{}}", digits, fewestWholeDigits + decimals);
  if (decimals > 0) text.insert(text.size() - decimals, 1, culture.decimalSeparator);
  // A value that rounds to zero loses its minus, so -0.001 gives "0.00".
  return value < 0 && digits != "0" ? '-' + text : text;
}

}  // namespace

std::string General(double value, const Culture& culture) {
  return Significant(value, kDoubleDigits, culture);
}

std::string General(float value, const Culture& culture) {
  return Significant(value, kFloatDigits, culture);
}

std::string Fixed(double value, int decimals, const Culture& culture) {
  return Rounded(value, 1, std::max(decimals, 0), culture);
}

std::string TwoDecimals(double value, const Culture& culture) {
  return Rounded(value, 0, 2, culture);
}

std::optional<double> Parse(std::string_view text) {
  // A comma counts as a decimal point, not as a group mark: "1,234" is 1.234, and "1,234.5" gives
  // nothing.
  return plain_text::ParseNumber<double>(plain_text::Replace(text, ",", "."));
}

}  // namespace number_text
