/*
 * Moves single settings between memory and the preferences store, which takes flags as integers
 * and dates as text. `BasicHardData` registers its key, loads if the key exists, then saves, so
 * each loader starts from the initial value and passes it on as the fallback.
 */
#include "toolkit/storage/hard_data.h"

#include <algorithm>

#include "platform/locale/plain_text.h"

namespace detail {

void RegisterHardKey(std::vector<std::string>& keyList, const std::string& key) {
  if (std::ranges::find(keyList, key) != keyList.end()) console::Warning("Duplicate keys: {}!", key);
  // A repeated key is listed again after the warning, and both settings then share one entry.
  keyList.push_back(key);
}

void LoadHardValue(const std::string& key, bool& value) {
  value = prefs::GetInt(key, value ? 1 : 0) != 0;
}

void LoadHardValue(const std::string& key, int& value) {
  value = prefs::GetInt(key, value);
}

void LoadHardValue(const std::string& key, float& value) {
  value = prefs::GetFloat(key, value);
}

void LoadHardValue(const std::string& key, std::string& value) {
  value = prefs::GetString(key, value);
}

void LoadHardValue(const std::string& key, DateTime& value) {
  const auto ticks = plain_text::ParseNumber<std::int64_t>(prefs::GetString(key));
  // Text that is no number, or a number that is no date, keeps the earlier value.
  if (ticks) value = DateTime::FromTicks(*ticks).value_or(value);
}

void SaveHardValue(const std::string& key, bool value) {
  prefs::SetInt(key, value ? 1 : 0);
}

void SaveHardValue(const std::string& key, int value) {
  prefs::SetInt(key, value);
}

void SaveHardValue(const std::string& key, float value) {
  prefs::SetFloat(key, value);
}

void SaveHardValue(const std::string& key, const std::string& value) {
  prefs::SetString(key, value);
}

void SaveHardValue(const std::string& key, DateTime value) {
  prefs::SetString(key, std::to_string(value.Ticks()));
}

}  // namespace detail
