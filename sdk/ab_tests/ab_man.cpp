/*
 * Builds a table of stored values from `AB_entries` and reads them by type. Each typed getter goes
 * through `Read` to `GetABAccess`, which builds the table if need be. Starting the module only
 * sets `Instance` and reports it ready; the remote variables are asked for when the table is
 * built.
 */
#include "sdk/ab_tests/ab_man.h"

#include <stdexcept>

#include "platform/vendor/advert_sdk.h"

namespace KelvaneSDK {
namespace {

template <class T>
T Read(ABtype type) {
  T value{};
  if (!ABMan::Instance) console::Error("AB testing instance not found");
  const std::shared_ptr<HardAB> entry = ABMan::GetABAccess(type);
  if (!entry) return value;
  if constexpr (std::is_same_v<T, float>) {
    entry->GetValue_float(value);
  } else {
    entry->GetValue(value);
  }
  return value;
}

}  // namespace

const ABMan::Table& ABMan::allSettings() {
  // An empty table counts as not built, so without usable entries each call goes through the list
  // again.
  if (_allSettings.empty()) BuildTable();
  return _allSettings;
}

std::shared_ptr<HardAB> ABMan::GetABAccess(ABtype type) {
  // The call to `allSettings` comes first because it builds the table, which the direct lookup
  // after it relies on.
  return Instance && Instance->allSettings().contains(type) ? Instance->_allSettings.at(type) : nullptr;
}

int ABMan::GetValue_Int(ABtype type) {
  return Read<int>(type);
}

float ABMan::GetValue_Float(ABtype type) {
  return Read<float>(type);
}

bool ABMan::GetValue_Bool(ABtype type) {
  return Read<bool>(type);
}

std::string ABMan::GetValue_String(ABtype type) {
  return Read<std::string>(type);
}

void ABMan::InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) {
  Instance = this;
  ReportReady(onModuleReadyToUse);
}

void ABMan::BuildTable() {
  // Set before the loop, since the entries already log while they take their offers.
  HardAB::logColorCode() = LogColorCode();
  HardAB::ActiveLogLevel() = loglevel;
  for (ABKeep& entry : AB_entries) {
    if (entry.disable_Android) continue;
    entry.hardAB =
        std::make_shared<HardAB>(entry.ab_type, entry.title, entry.editorDefaultValue, entry.isVolatile);
    if (!_allSettings.emplace(entry.ab_type, entry.hardAB).second) {
      throw std::invalid_argument("The AB entry \"" + entry.title + "\" has the type of an earlier one");
    }
    entry.hardAB->Assign_IfUnassigned(AdvertSdk::Current().GetRemoteVariable(entry.title, ""));
  }
}

}  // namespace KelvaneSDK
