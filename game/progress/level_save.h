#pragma once

#include "platform/scene/component.h"

namespace Taluvex {

/// The player's place in the game, kept across scenes and restarts. Its first frame opens the stored scene.
///
/// The level number grows without end, while the scenes go round: after the last comes the first level again.
class LevelSave final : public Component {
 public:
  struct LevelData {
    LevelData(int levelIndex, int sceneIndex) : levelIndex(levelIndex), sceneIndex(sceneIndex) {}

    int levelIndex;  ///< The level number.
    int sceneIndex;  ///< A build index.
  };

  static inline Ref<LevelSave> Instance;

  /// The load-time entry point.
  static void OnGameStart();

  /// Makes this the one persistent instance, or destroys its object if there is another.
  void Singleton();

  /// What is stored; on a fresh install, level 1 and the start-up scene.
  LevelData LoadLevel() const;
  void SaveCurrentLevel(int levelIndex, int buildIndex);

  /// Stores and opens the following level, at its first attempt.
  void GoToNextLevel();
  /// Opens the active scene again for one more attempt.
  void ReloadLevel();

  void OnCreate() override { Singleton(); }
  void OnFirstFrame() override;

  int levelNo = 1;
  int attemptPerLevel = 1;  ///< Not stored: every run of the game begins at 1.
  int sceneNo = 0;          ///< The build index that was stored when the game started.
};

}  // namespace Taluvex
