/*
 * Keeps one stored text for each field of `PlayerConfig`, in a table that belongs to the engine's
 * state. Reflection supplies the field names as keys, fetched values go in as text, and the typed
 * getters parse that text at each call.
 */
#include "sdk/ab_tests/ab_manager.h"

#include <algorithm>

#include "platform/locale/plain_text.h"

namespace {

struct Variables {
  ABManager::Table table;
  bool isFetched = false;
};

}  // namespace

void ABManager::Init() {
  Table& table = EngineState<Variables>().table;
  reflection::ForEachMember<PlayerConfig>([&](std::string_view name, auto) {
    table[std::string(name)] = std::make_shared<HardAB>(std::string(name), "", false);
  });
}

const ABManager::Table& ABManager::allSettings() {
  const Table& table = EngineState<Variables>().table;
  // `Init` fills the very table that the reference names, so the reference needs no renewal.
  if (table.empty()) Init();
  return table;
}

void ABManager::SetFetchedData(const PlayerConfig& playerConfig) {
  reflection::ForEachMember<PlayerConfig>([&](std::string_view name, auto field) {
    // The field goes through its text form: 25 is offered as "25", which `GetValueInt` reads back
    // as 25.
    GetABAccess(std::string(name))->Assign_IfUnassigned(fmt::format("{}", playerConfig.*field));
  });
  SetFetchComplete();
}

bool& ABManager::isDataFetchComplete() {
  return EngineState<Variables>().isFetched;
}

int ABManager::GetValueInt(const std::string& key) {
  // A stored "-5" gives 0, just as an unreadable text does.
  return std::max(plain_text::ParseNumber<int>(GetValueString(key)).value_or(0), 0);
}

float ABManager::GetValueFloat(const std::string& key) {
  return ParseABFloat(GetValueString(key)).value_or(0);
}

bool ABManager::GetValueBool(const std::string& key) {
  return plain_text::ParseBool(GetValueString(key)).value_or(false);
}
