#pragma once

#include <string>
#include <utility>

#include "platform/assets/asset.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"
#include "platform/scene/layers.h"

namespace quorin::core {

/// An asset that holds one value, so that components can share it without knowing each other. It lives in
/// memory only.
template <class T>
class SharedVariable : public Asset {
 public:
  void SetValue(T value) { Value = std::move(value); }
  void SetValue(const SharedVariable& other) { Value = other.Value; }

  T Value{};

 protected:
  explicit SharedVariable(std::string defaultName) { name = std::move(defaultName); }
};

/// A shared variable that can be added to.
template <class T>
class SummableVariable : public SharedVariable<T> {
 public:
  void ApplyChange(const T& amount) {
    if constexpr (std::is_same_v<T, int>) {
      this->Value = SaturatingAdd(this->Value, amount);
    } else {
      this->Value += amount;
    }
  }
  void ApplyChange(const SummableVariable& other) { ApplyChange(other.Value); }

 protected:
  using SharedVariable<T>::SharedVariable;
};

class BoolVariable final : public SharedVariable<bool> {
 public:
  BoolVariable() : SharedVariable("Bool Variable") {}
};

class FloatVariable final : public SummableVariable<float> {
 public:
  FloatVariable() : SummableVariable("Float Variable") {}
};

class IntVariables final : public SummableVariable<int> {
 public:
  IntVariables() : SummableVariable("Int Variable") {}
};

/// A change is appended to its text.
class StringVariable final : public SummableVariable<std::string> {
 public:
  StringVariable() : SummableVariable("String Variable") {}
};

/// The tag of some objects.
class TagVariable final : public SharedVariable<std::string> {
 public:
  TagVariable() : SharedVariable("Tag Variable") {}
};

/// A range from x to y.
class RangeVariable final : public SummableVariable<Vec2> {
 public:
  RangeVariable() : SummableVariable("Range Variable") {}

  float Min() const { return Value.x; }
  float Max() const { return Value.y; }
  float MinRange() const { return min; }
  float MaxRange() const { return max; }

  // The bounds that the range is meant to keep within; nothing enforces them.

  float min = 0;
  float max = 1;
};

/// A layer, known by its name.
class LayerVariable final : public Asset {
 public:
  LayerVariable() { name = "Layer Variable"; }

  void SetValue(std::string layerName) { _layerName = std::move(layerName); }
  const std::string& NameOfLayer() const { return _layerName; }
  /// The layer's number, or -1 when no layer has that name.
  int Value() const { return layers::Find(_layerName); }

  std::string _layerName;
};

}  // namespace quorin::core
