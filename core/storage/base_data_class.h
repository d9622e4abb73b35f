#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/core_enums.h"
#include "platform/engine/engine_state.h"
#include "platform/engine/event.h"
#include "platform/engine/type_name.h"
#include "platform/locale/date_time.h"

namespace quorin::core {

/// What every saved value has: a key, a stored form and listeners.
template <class T>
class BaseDataClass {
 public:
  using DataType = CoreEnums::DataTypeForSavingData;

  static constexpr DataType kDataType = std::is_same_v<T, bool>          ? DataType::DATA_TYPE_BOOL
                                        : std::is_same_v<T, int>         ? DataType::DATA_TYPE_INT
                                        : std::is_same_v<T, float>       ? DataType::DATA_TYPE_FLOAT
                                        : std::is_same_v<T, double>      ? DataType::DATA_TYPE_DOUBLE
                                        : std::is_same_v<T, std::string> ? DataType::DATA_TYPE_STRING
                                        : std::is_same_v<T, DateTime>    ? DataType::DATA_TYPE_DATETIME
                                                                         : DataType::UNDEFINED;

  /// Whether a `T` can be stored. If not, it logs an error that names `value`.
  bool AssigningDataType(const T& value) const {
    if (kDataType == DataType::UNDEFINED) console::Error("Invalid DataType for Value : {}", TextOf(value));
    return kDataType != DataType::UNDEFINED;
  }

  void InvokeOnValueChangedEvent(const T& value) const { OnValueChangedEvent.Raise(value); }

  /// A listener that is added here directly is not called until the next change.
  Event<T> OnValueChangedEvent;

 protected:
  explicit BaseDataClass(std::string key) : _key(std::move(key)) {}
  ~BaseDataClass() = default;

  std::string _key;

 private:
  static std::string TextOf(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return fmt::format("{}", value);
    } else if constexpr (std::is_pointer_v<T>) {
      return value ? TypeName(typeid(T)) : "";
    } else {
      return TypeName(typeid(T));
    }
  }
};

/// The base for a value that is kept in a binary file. It has no operations of its own, and nothing fills its
/// fields.
template <class T>
class BinaryData : public BaseDataClass<T> {
 public:
  explicit BinaryData(std::string key) : BaseDataClass<T>(std::move(key)) {}

  /// The keys of this `T`'s binary values, a list that stays empty.
  static const std::vector<std::string>& ListOfKeys() { return EngineState<KeyList>().keys; }

 private:
  struct KeyList {
    std::vector<std::string> keys;
  };

  int _indexOnBinaryDataWrapper = 0;
  T _intializedValue{};
};

}  // namespace quorin::core
