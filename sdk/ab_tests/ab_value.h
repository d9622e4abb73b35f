#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/locale/number_text.h"

/// What both generations of AB tests know of a value: the text that a player is given once and then keeps.
template <class StoredText>
class ABValue {
 public:
  ABValue(std::string name, bool isVolatile)
      : _name(std::move(name)), _data("AB_KEY_" + _name, ""), _isVolatile(isVolatile) {}

  /// Replaces the text, whether or not one was assigned.
  void ForceSetValue(const std::string& newValue) { _data.SetValue(newValue); }

 protected:
  const std::string& Name() const { return _name; }
  const std::string& Stored() const { return _data.value(); }
  /// True while nothing is assigned, and always for a volatile value.
  bool TakesOffers() const { return Stored().empty() || _isVolatile; }

 private:
  std::string _name;
  StoredText _data;
  bool _isVolatile;
};

/// A remote value is written by hand, so either decimal separator will do.
inline std::optional<float> ParseABFloat(std::string_view text) {
  const std::optional<double> number = number_text::Parse(text);
  if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(*number);
}
