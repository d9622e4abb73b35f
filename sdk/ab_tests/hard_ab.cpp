/*
 * Stores the text of one AB test and reads it as text, truth value or number. Offers come in
 * through `Assign_IfUnassigned`; the typed readers parse the text at each call and leave failures
 * to `ReportUnreadable`. The log's colour and level are engine state shared by all values, and
 * `ABMan` sets them when it builds its table.
 */
#include "sdk/ab_tests/hard_ab.h"

#include "platform/locale/plain_text.h"
#include "sdk/start_up/string_debug.h"

namespace KelvaneSDK {
namespace {

// These hold until `ABMan` builds its table and sets its own.
struct AbLogging {
  std::string colorCode = "3a1b13";
  LogLevel level = LogLevel::Critical;
};

}  // namespace

std::string& HardAB::logColorCode() {
  return EngineState<AbLogging>().colorCode;
}

LogLevel& HardAB::ActiveLogLevel() {
  return EngineState<AbLogging>().level;
}

void HardAB::Log(LogLevel requiredLogLevel, const std::string& str) {
  // A message passes when the active level is at least the one it requires, so raising the active
  // level lets more through.
  if (ActiveLogLevel() >= requiredLogLevel) StringDebug::Log(str, logColorCode());
}

HardAB::HardAB(ABtype type, std::string key, const std::string& /*editorDefaultValue*/, bool isVolatile)
    : ABValue(std::move(key), isVolatile), type(type) {}

void HardAB::Assign_IfUnassigned(const std::string& abStringValue) {
  if (!TakesOffers()) {
    Log(LogLevel::All, fmt::format("[AB test] {} id has retrieved value: {}", Name(), abStringValue));
    return;
  }
  // Logged before the text is replaced, because the message also names the old one.
  Log(LogLevel::Important,
      fmt::format("[AB test] {} key value set: {} from {}", Name(), abStringValue, Stored()));
  ForceSetValue(abStringValue);
}

void HardAB::GetValue(std::string& value) const {
  value = Stored();
  if (!value.empty()) return;
  Log(LogLevel::Important, fmt::format("[AB test] {} key's value has returned empty string", Name()));
}

// Not const, unlike the reader for text, because a failed parse can store a default.
void HardAB::GetValue(bool& value) {
  const std::optional<bool> parsed = plain_text::ParseBool(Stored());
  if (!parsed) ReportUnreadable("boolean", "False");
  value = parsed.value_or(false);
}

void HardAB::GetValue(int& value) {
  const std::optional<int> parsed = plain_text::ParseNumber<int>(Stored());
  if (!parsed) ReportUnreadable("integer", "0");
  value = parsed.value_or(0);
}

void HardAB::GetValue_float(float& value) {
  const std::optional<float> parsed = ParseABFloat(Stored());
  if (!parsed) ReportUnreadable("float", "0");
  value = parsed.value_or(0);
}

void HardAB::ReportUnreadable(const char* kind, const char* defaultText) {
  // A text such as "abc" read as an integer gives 0 but stays "abc", so each further read as an
  // integer logs the error again.
  if (!Stored().empty()) {
    console::Error("{} key was miscast as {}! using {} as result value...", Name(), kind, defaultText);
    return;
  }
  // The text is no longer empty after this, so a value that is not volatile takes no later offers.
  ForceSetValue(defaultText);
  Log(LogLevel::Critical, fmt::format("[AB test] {} key value was defaulted to {}", Name(), defaultText));
}

}  // namespace KelvaneSDK
