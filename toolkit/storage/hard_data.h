#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/console.h"
#include "platform/engine/engine_state.h"
#include "platform/locale/date_time.h"
#include "platform/storage/prefs.h"

namespace detail {

void RegisterHardKey(std::vector<std::string>& keyList, const std::string& key);

// Each leaves `value` alone when the entry is of another kind, or is no tick count of a date.

void LoadHardValue(const std::string& key, bool& value);
void LoadHardValue(const std::string& key, int& value);
void LoadHardValue(const std::string& key, float& value);
void LoadHardValue(const std::string& key, std::string& value);
void LoadHardValue(const std::string& key, DateTime& value);

void SaveHardValue(const std::string& key, bool value);
void SaveHardValue(const std::string& key, int value);
void SaveHardValue(const std::string& key, float value);
void SaveHardValue(const std::string& key, const std::string& value);
void SaveHardValue(const std::string& key, DateTime value);

}  // namespace detail

/// One setting, kept in memory and mirrored under a key of the preferences store.
///
/// `T` is `bool`, `int`, `float`, `std::string` or `DateTime`; any other type logs errors and is not stored.
/// Each `Library` has key lists of its own, so that wiping one library's settings spares another's.
template <class T, class Library>
class BasicHardData {
 public:
  enum class SettingTypes { _bool, _int, _float, _string, _dateTime, _UNDEFINEDTYPE };

  /// Takes the stored value if there is one, else `initValue`, and writes it back. The store is never read
  /// again.
  BasicHardData(std::string Key, T initValue) : _savedKey(std::move(Key)), _localValue(std::move(initValue)) {
    if constexpr (!kIsStorable) console::Error("Undefined setting type!!!");
    detail::RegisterHardKey(keyList(), _savedKey);
    loadFromPref();
    saveToPref();
  }

  const T& value() const { return _localValue; }
  operator const T&() const { return _localValue; }

  /// Writes the store, even if the value is the same.
  void SetValue(T value) {
    _localValue = std::move(value);
    saveToPref();
  }

  const std::string& GetKey() const { return _savedKey; }

  /// Every key given to a setting of this type in this run, in order, repeats included.
  static std::vector<std::string>& keyList() { return EngineState<Keys>().list; }

  /// Deletes the keys of `keyList` from the store. Live settings keep their values.
  static void ResetAllHardData() {
    for (const std::string& key : keyList()) prefs::DeleteKey(key);
  }

 private:
  struct Keys {
    std::vector<std::string> list;
  };

  static constexpr SettingTypes kType = std::is_same_v<T, bool>          ? SettingTypes::_bool
                                        : std::is_same_v<T, int>         ? SettingTypes::_int
                                        : std::is_same_v<T, float>       ? SettingTypes::_float
                                        : std::is_same_v<T, std::string> ? SettingTypes::_string
                                        : std::is_same_v<T, DateTime>    ? SettingTypes::_dateTime
                                                                         : SettingTypes::_UNDEFINEDTYPE;
  static constexpr bool kIsStorable = kType != SettingTypes::_UNDEFINEDTYPE;

  void loadFromPref() {
    if (!prefs::HasKey(_savedKey)) return;
    if constexpr (kIsStorable) {
      detail::LoadHardValue(_savedKey, _localValue);
    } else {
      console::Error("Pref loading not defined for this type");
    }
  }

  void saveToPref() const {
    if constexpr (kIsStorable) {
      detail::SaveHardValue(_savedKey, _localValue);
    } else {
      console::Error("Pref saving not defined for this type");
    }
  }

  std::string _savedKey;
  T _localValue;
};

/// Wipes the number, text and flag settings that one library has made in this run.
template <class Library>
struct BasicHardDataCleaner {
  static void Clean() {
    BasicHardData<int, Library>::ResetAllHardData();
    BasicHardData<float, Library>::ResetAllHardData();
    BasicHardData<std::string, Library>::ResetAllHardData();
    BasicHardData<bool, Library>::ResetAllHardData();
  }
};

namespace VEKT {

struct HardDataKeys;

template <class T>
using HardData = BasicHardData<T, HardDataKeys>;
using HardDataCleaner = BasicHardDataCleaner<HardDataKeys>;

}  // namespace VEKT
