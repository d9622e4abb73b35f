/*
 * Maps each supported type onto an integer, float or text entry of the preferences store. The
 * Write and Read of one type must keep to the same form, or values stored earlier become
 * unreadable. Doubles and dates are read through ReadText, which falls back to a default when
 * parsing fails.
 */
#include "core/storage/stored_forms.h"

#include "platform/engine/device.h"
#include "platform/locale/number_text.h"
#include "platform/storage/prefs.h"

namespace quorin::core::stored_forms {
namespace {

// A missing key yields `defaultText` and logs nothing. Unreadable text stays in the store, so each
// read reports it again. `defaultText` itself must parse.
template <class Parse>
auto ReadText(const std::string& key, std::string_view defaultText, Parse parse) {
  const std::string text = prefs::GetString(key, defaultText);
  if (const auto value = parse(text)) return *value;
  console::Error("The saved value \"{}\" cannot be read from \"{}\"", key, text);
  return parse(defaultText).value();
}

}  // namespace

void Write(const std::string& key, bool value) {
  prefs::SetInt(key, value ? 1 : 0);
}

void Write(const std::string& key, int value) {
  prefs::SetInt(key, value);
}

void Write(const std::string& key, float value) {
  prefs::SetFloat(key, value);
}

void Write(const std::string& key, double value) {
  prefs::SetString(key, number_text::General(value, Device::Current().culture));
}

void Write(const std::string& key, const std::string& value) {
  prefs::SetString(key, value);
}

void Write(const std::string& key, DateTime value) {
  prefs::SetString(key, value.ToText(Device::Current().culture));
}

void Read(const std::string& key, bool& value) {
  // Any integer other than 1, such as 2, reads as false.
  value = prefs::GetInt(key) == 1;
}

void Read(const std::string& key, int& value) {
  value = prefs::GetInt(key);
}

void Read(const std::string& key, float& value) {
  value = prefs::GetFloat(key);
}

void Read(const std::string& key, double& value) {
  value = ReadText(key, "0", number_text::Parse);
}

void Read(const std::string& key, std::string& value) {
  value = prefs::GetString(key);
}

void Read(const std::string& key, DateTime& value) {
  // 1/1 is the same day whether a culture puts the day or the month first.
  value = ReadText(key, "1/1/2020 00:00:00",
                   [](std::string_view text) { return DateTime::Parse(text, Device::Current().culture); });
}

}  // namespace quorin::core::stored_forms
