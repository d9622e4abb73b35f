#pragma once

#include "core/storage/base_data_class.h"
#include "core/storage/stored_forms.h"
#include "platform/storage/prefs.h"

namespace quorin::core {

/// A bool, int, float, double, text or date under one key of the preferences store. Nothing is cached.
///
/// A value of any other type logs an error and is never stored.
template <class T>
class PlayerPrefData final : public BaseDataClass<T> {
 public:
  /// Stores `value` only if the key is new.
  PlayerPrefData(std::string key, const T& value) : BaseDataClass<T>(std::move(key)) {
    if (prefs::HasKey(this->_key)) {
      this->AssigningDataType(value);
    } else {
      SetData(value);
    }
  }

  /// As above, and then `OnValueChanged` hears at once what is stored, as `RegisterOnValueChangedEvent` has
  /// it.
  template <class Owner, class Method>
  PlayerPrefData(std::string key, const T& value, Owner owner, Method OnValueChanged)
      : PlayerPrefData(std::move(key), value) {
    RegisterOnValueChangedEvent(owner, OnValueChanged);
  }

  /// Stores the value and tells every listener, even if it is the same as before.
  void SetData(const T& value) {
    if (!this->AssigningDataType(value)) return;
    if constexpr (kIsSupported) stored_forms::Write(this->_key, value);
    this->InvokeOnValueChangedEvent(value);
  }

  T GetData() const {
    T value{};
    if constexpr (kIsSupported) {
      stored_forms::Read(this->_key, value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      value = static_cast<T>(prefs::GetInt(this->_key));
    }
    return value;
  }

  /// Adds the method `OnValueChanged` of `owner` as a listener, and then tells all listeners, old and new,
  /// what is stored. It listens until `OnValueChangedEvent.Remove` takes it back or its owner dies; a null
  /// method adds nothing.
  template <class Owner, class Method>
  void RegisterOnValueChangedEvent(Owner owner, Method OnValueChanged) {
    if (!OnValueChanged) return;
    this->OnValueChangedEvent.Add(owner, OnValueChanged);
    this->InvokeOnValueChangedEvent(GetData());
  }

 private:
  static constexpr bool kIsSupported =
      BaseDataClass<T>::kDataType != CoreEnums::DataTypeForSavingData::UNDEFINED;
};

}  // namespace quorin::core
