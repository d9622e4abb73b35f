#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace quorin::gameplay {

/// One of the surroundings in which a game is played.
struct MapInfo {
  glm::ivec2 levelRange{0};  ///< Its first and last level, counted from 1.
  Sprite mapIcon;
  std::string mapName;
  Ref<SceneObject> mapContainer;
  Ref<AudioClip> backgroundMusic;
  std::vector<Ref<SceneObject>> activeObjects;  ///< Switched on and off with the map.
  std::vector<Sprite> spriteContainerForDecyle;
};

/// Chooses the map for the player's level, and switches maps as the player progresses.
///
/// Its operations count levels and maps from 0. For a map that is not in the table they log an error, do
/// nothing and give an empty result; by level, that happens only when the table is empty.
class GeoLocationManager final : public Component {
 public:
  std::vector<MapInfo> mapInfo;

  /// The first map whose range holds the level, or else the last one; -1 when there are no maps.
  int GetMapIndexBasedOnLevel(int level) const;
  bool IsValidMapIndex(int mapIndex) const;

  /// Switches the level's map on, and those that lead up to it off. The last map leads up to the first.
  void ActivateMap(int level);
  /// Switches nothing: a map stays until `ActivateMap` replaces it.
  void DeactivateMap(int level) { IsValidMapIndex(GetMapIndexBasedOnLevel(level)); }

  glm::ivec2 GetLevelRange(int mapIndex) const { return MapAt(mapIndex).levelRange; }
  Sprite GetMapIcon(int mapIndex) const { return MapAt(mapIndex).mapIcon; }
  std::string GetMapName(int mapIndex) const { return MapAt(mapIndex).mapName; }
  Ref<AudioClip> GetBackgroundMusic(int mapIndex) const { return MapAt(mapIndex).backgroundMusic; }
  std::vector<Sprite> GetSpriteContainerForDecyle(int mapIndex) const {
    return MapAt(mapIndex).spriteContainerForDecyle;
  }
  void ActiveObjectForMap(int mapIndex);
  void DeactiveObjectForMap(int mapIndex);

  glm::ivec2 GetLevelRangeForCurrentLevel(int level) const { return MapFor(level).levelRange; }
  Sprite GetMapIconForCurrentLevel(int level) const { return MapFor(level).mapIcon; }
  std::string GetMapNameForCurrentLevel(int level) const { return MapFor(level).mapName; }
  Ref<AudioClip> GetBackgroundMusicForCurrentLevel(int level) const { return MapFor(level).backgroundMusic; }
  std::vector<Sprite> GetSpriteContainerForDecyleOfCurrentLevel(int level) const {
    return MapFor(level).spriteContainerForDecyle;
  }
  void ActiveObjectForMapForCurrentLevel(int level) { ActiveObjectForMap(GetMapIndexBasedOnLevel(level)); }
  void DeactiveObjectForMapForCurrentLevel(int level) {
    DeactiveObjectForMap(GetMapIndexBasedOnLevel(level));
  }

 private:
  /// An empty map for a bad index.
  const MapInfo& MapAt(int mapIndex) const;
  const MapInfo& MapFor(int level) const { return MapAt(GetMapIndexBasedOnLevel(level)); }
};

}  // namespace quorin::gameplay
