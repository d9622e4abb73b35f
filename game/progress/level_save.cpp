#include "game/progress/level_save.h"

#include "platform/math/scalar.h"
#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"
#include "platform/storage/prefs.h"

namespace Taluvex {
namespace {

constexpr std::string_view kLevelKey = "_PlayerLevelIndex";
constexpr std::string_view kSceneKey = "_LevelSceneIndex";

constexpr int kStartUpScene = 0;
constexpr int kFirstLevelScene = 1;

int SceneAfter(int buildIndex) {
  const int next = buildIndex + 1;
  return next > kStartUpScene && next < scenes::Count() ? next : kFirstLevelScene;
}

}  // namespace

void LevelSave::OnGameStart() {
  SceneObject::Create("LevelSave")->Add<LevelSave>();
}

void LevelSave::Singleton() {
  KeepPersistentInstance(Instance, *this);
}

void LevelSave::OnFirstFrame() {
  if (Instance.Get() != this) return;
  const LevelData stored = LoadLevel();
  levelNo = stored.levelIndex;
  sceneNo = stored.sceneIndex;
  // An index outside the build is logged and leaves the start-up scene open, which leads to the first level.
  scenes::Load(stored.sceneIndex);
}

LevelSave::LevelData LevelSave::LoadLevel() const {
  return {prefs::GetInt(kLevelKey, 1), prefs::GetInt(kSceneKey, kStartUpScene)};
}

void LevelSave::SaveCurrentLevel(int levelIndex, int buildIndex) {
  prefs::SetInt(kLevelKey, levelIndex);
  prefs::SetInt(kSceneKey, buildIndex);
  prefs::Save();
}

void LevelSave::GoToNextLevel() {
  const int next = SceneAfter(scenes::Active().buildIndex);
  levelNo = SaturatingAdd(levelNo, 1);
  attemptPerLevel = 1;
  SaveCurrentLevel(levelNo, next);
  scenes::Load(next);
}

void LevelSave::ReloadLevel() {
  // By name, as a scene outside the playing order has no build index.
  scenes::Load(scenes::Active().name);
  attemptPerLevel = SaturatingAdd(attemptPerLevel, 1);
}

}  // namespace Taluvex
