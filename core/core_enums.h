#pragma once

/// The enumerations of the core framework.
namespace quorin::core::CoreEnums {

/// The form in which a saved value is stored.
enum class DataTypeForSavingData {
  DATA_TYPE_BOOL,
  DATA_TYPE_INT,
  DATA_TYPE_FLOAT,
  DATA_TYPE_DOUBLE,
  DATA_TYPE_STRING,
  DATA_TYPE_DATETIME,
  UNDEFINED,
};

/// How a manager makes itself known.
enum class InstanceBehaviour {
  UseAsReference,    ///< Not at all: callers hold a reference to it.
  CashedAsInstance,  ///< As `Instance`, in place of any earlier one.
  Singleton,         ///< The first is `Instance` and persistent; later ones destroy their objects.
};

enum class ValueChangedState { VALUE_INCREASED, VALUE_DECREASED, VALUE_UNCHANGED, VALUE_UNDEFINED };

/// Whether one curve drives all three axes, or each has its own.
enum class AxisType { OneForAll, Seperate };

enum class TransitionType { TransitionIn, TransitionOut };

/// Whether scaling starts from an object's own scale, or from a given one.
enum class InitialScalePoint { Current, New };

}  // namespace quorin::core::CoreEnums
