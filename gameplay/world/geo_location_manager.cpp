/*
 * Turns a level counted from 0 into an index in the map table, and switches scene objects so that
 * the chosen map shows. Lookups by index go through one bounds check, which logs a bad index, and
 * `MapAt` then answers with an empty map.
 */
#include "gameplay/world/geo_location_manager.h"

#include "gameplay/world/set_all_active.h"
#include "platform/engine/console.h"
#include "platform/math/scalar.h"

namespace quorin::gameplay {
namespace {

void SwitchMap(const MapInfo& map, bool isActive) {
  // A container already in the wanted state ends the call, so active objects that were switched
  // separately keep their state.
  if (map.mapContainer->IsActive() == isActive) return;
  map.mapContainer->SetActive(isActive);
  SetAllActive(map.activeObjects, isActive);
}

}  // namespace

int GeoLocationManager::GetMapIndexBasedOnLevel(int level) const {
  // With ranges 1-5 and 6-10, level 5 is tested as 6 and gives index 1. Saturation keeps the
  // highest int from overflowing.
  const int levelNumber = SaturatingAdd(level, 1);
  const int mapCount = std::ssize(mapInfo);
  for (int index = 0; index < mapCount; ++index) {
    const glm::ivec2 range = mapInfo[index].levelRange;
    if (range.x <= levelNumber && levelNumber <= range.y) return index;
  }
  return mapCount - 1;
}

bool GeoLocationManager::IsValidMapIndex(int mapIndex) const {
  const bool isValid = mapIndex >= 0 && mapIndex < std::ssize(mapInfo);
  if (!isValid) console::Error("Invalid MapIndex");
  return isValid;
}

void GeoLocationManager::ActivateMap(int level) {
  const int wanted = GetMapIndexBasedOnLevel(level);
  if (!IsValidMapIndex(wanted)) return;

  for (int earlier = 0; earlier < wanted; ++earlier) SwitchMap(mapInfo[earlier], false);
  // In a table of one, this switches off the wanted map itself, so the switch-on has to come last.
  if (wanted == 0) SwitchMap(mapInfo.back(), false);
  SwitchMap(mapInfo[wanted], true);
}

void GeoLocationManager::ActiveObjectForMap(int mapIndex) {
  SetAllActive(MapAt(mapIndex).activeObjects, true);
}

void GeoLocationManager::DeactiveObjectForMap(int mapIndex) {
  SetAllActive(MapAt(mapIndex).activeObjects, false);
}

const MapInfo& GeoLocationManager::MapAt(int mapIndex) const {
  // Static, because the caller receives a reference that must outlive the call.
  static const MapInfo kNoMap;
  return IsValidMapIndex(mapIndex) ? mapInfo[mapIndex] : kNoMap;
}

}  // namespace quorin::gameplay
