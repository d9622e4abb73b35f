/*
 * Keeps two stored indices, the level played and the last one unlocked, and loads scenes from
 * them. The load methods all end in `LoadLevelOnIndex`, which records the index, opens the scene
 * and tells the listeners. Indices start at 0 and level numbers at 1, so a level's number is also
 * the index of the next level.
 */
#include "toolkit/state/game_level_manager.h"

#include "platform/math/scalar.h"
#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"

Event<int>& GameLevelManager::onLevelLoaded() {
  struct LevelLoaded : Event<int> {};
  return EngineState<LevelLoaded>();
}

int GameLevelManager::LevelNumberCurrent() const {
  return SaturatingAdd(_currentLevelIndex.value(), 1);
}

int GameLevelManager::LevelNumberLatest() const {
  return SaturatingAdd(_lastUnlockedIndex.value(), 1);
}

void GameLevelManager::UnlockNextLevel() {
  // With index 4 both current and latest, the numbers match at 5 and index 5 is unlocked.
  // Replaying index 2 gives 3 against 5 and changes nothing.
  if (LevelNumberLatest() == LevelNumberCurrent()) _lastUnlockedIndex->SetValue(LevelNumberLatest());
}

void GameLevelManager::LoadNext(bool forceUnlock) {
  const int nextIndex = LevelNumberCurrent();
  if (_lastUnlockedIndex->value() < nextIndex) {
    if (!forceUnlock) {
      console::Error(
          "Next level unlock not recorded. try forceUnlock=true if you dont plan to unlock manually ");
      return;
    }
    // Goes up by one from the latest, not straight to `nextIndex`.
    _lastUnlockedIndex->SetValue(LevelNumberLatest());
  }
  LoadLevelOnIndex(nextIndex);
}

void GameLevelManager::LoadLevelOnIndex(int index) {
  // Stored first, so that an override of `GetBuildIndexForLevelIndex` and the listeners see the
  // new level as current.
  _currentLevelIndex.value().SetValue(index);
  scenes::Load(GetBuildIndexForLevelIndex(index));
  onLevelLoaded().Raise(LevelNumberCurrent());
}

void GameLevelManager::LoadCurrent() {
  LoadLevelOnIndex(_currentLevelIndex.value());
}

void GameLevelManager::LoadLatest() {
  LoadLevelOnIndex(_lastUnlockedIndex.value());
}

int GameLevelManager::GetBuildIndexForLevelIndex(int /*levelIndex*/) {
  console::Error("Max scene count is capped at {}", MAX_SCENE_COUNT);
  return 0;
}

void GameLevelManager::OnCreate() {
  // A duplicate leaves with its indices empty, so level calls must go to `Instance`.
  if (!KeepPersistentInstance(Instance, *this)) return;
  console::Info("{} (GameLevelManager)", object().name);
  _currentLevelIndex.emplace("CURRENT_LEVEL_INDEX", 0);
  _lastUnlockedIndex.emplace("LAST_UNLOCKED_INDEX", 0);
  // Comes last, so that a derived class can already use the indices.
  OnAwake();
}
