#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/console.h"
#include "platform/locale/number_text.h"

/// What both generations of AB tests know of a value: the text that a player is given once and then keeps.
///
/// `OtherText` is how the other generation stores its values. Both store under the same key for the same
/// name, so a name that the other one has taken is as much a repeated key as one taken twice here.
template <class StoredText, class OtherText>
class ABValue {
 public:
  ABValue(std::string name, bool isVolatile)
      : _name(std::move(name)), _data("AB_KEY_" + _name, ""), _isVolatile(isVolatile) {
    // The stored-value class warns of a key repeated within its own list, but cannot see the other's.
    const std::string& key = _data.GetKey();
    if (std::ranges::count(StoredText::keyList(), key) == 1 &&
        std::ranges::count(OtherText::keyList(), key) > 0)
      console::Warning("Duplicate keys: {}!", key);
  }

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
