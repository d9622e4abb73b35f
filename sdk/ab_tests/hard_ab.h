#pragma once

#include <string>

#include "sdk/ab_tests/ab_value.h"
#include "sdk/hard_data.h"
#include "sdk/start_up/log_level.h"

namespace KelvaneSDK {

/// The kinds of test that a game runs. This one runs none, so entries carry plain numbers.
enum class ABtype : int {};

/// The stored value of one AB test.
class HardAB final : public ABValue<HardData<std::string>, VEKT::HardData<std::string>> {
 public:
  static std::string& logColorCode();
  static LogLevel& ActiveLogLevel();
  static void Log(LogLevel requiredLogLevel, const std::string& str);

  HardAB(ABtype type, std::string key, const std::string& editorDefaultValue, bool isVolatile);

  const ABtype type;

  /// The title of its entry.
  const std::string& GetKey() const { return Name(); }

  /// Stores the offer, unless a value has been assigned and is not volatile.
  void Assign_IfUnassigned(const std::string& abStringValue);

  void GetValue(std::string& value) const;

  // A text that does not parse gives false or 0. An empty one is then replaced by that; any other logs an
  // error and stays.

  void GetValue(bool& value);
  void GetValue(int& value);
  void GetValue_float(float& value);

 private:
  void ReportUnreadable(const char* kind, const char* defaultText);
};

}  // namespace KelvaneSDK
