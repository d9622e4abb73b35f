#pragma once

#include <optional>

#include "platform/engine/event.h"
#include "platform/scene/component.h"
#include "toolkit/storage/hard_data.h"

/// Stores which level is played and which is the last one unlocked, and loads levels by their index from 0.
///
/// The first one outlives scene changes. A game derives from it to map its levels to scenes.
class GameLevelManager : public Component {
 public:
  static inline Ref<GameLevelManager> Instance;

  /// Raised with the level number as soon as a level is asked for, before its scene opens.
  static Event<int>& onLevelLoaded();

  int LevelNumberCurrent() const;
  int LevelNumberLatest() const;

  /// Does nothing while an older level is replayed.
  void UnlockNextLevel();
  /// A level that is still locked logs an error, unless `forceUnlock` unlocks one more.
  void LoadNext(bool forceUnlock);
  /// Does not ask whether the level is unlocked.
  void LoadLevelOnIndex(int index);
  void LoadCurrent();
  void LoadLatest();

  /// Unless overridden, it logs an error and gives the first scene.
  virtual int GetBuildIndexForLevelIndex(int levelIndex);

  void OnCreate() final;

 protected:
  /// Called on the instance once its stored indices are loaded.
  virtual void OnAwake() {}

 private:
  static constexpr int MAX_SCENE_COUNT = 1;

  std::optional<VEKT::HardData<int>> _currentLevelIndex;
  std::optional<VEKT::HardData<int>> _lastUnlockedIndex;
};
