#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Taking texts apart, and reading values from them. A value may have white space around it.
namespace plain_text {

/// The pieces between the separators, empty ones too; there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string_view Trim(std::string_view text);

/// A number with an optional sign and a point as its decimal separator; nothing if it does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// "True" or "False", in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace plain_text
