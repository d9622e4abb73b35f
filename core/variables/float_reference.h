#pragma once

#include "core/variables/shared_variables.h"
#include "platform/engine/console.h"

namespace quorin::core {

/// A number that is either a constant or a shared variable.
struct FloatReference {
  /// When the variable is wanted but missing: the constant, with a warning.
  float Value() const {
    if (UseConstant) return ConstantValue;
    if (Variable) return Variable->Value;
    console::Warning("The variable asset is not assigned, so the constant value is returned");
    return ConstantValue;
  }

  operator float() const { return Value(); }

  bool UseConstant = true;
  float ConstantValue = 0;
  Ref<FloatVariable> Variable;
};

}  // namespace quorin::core
