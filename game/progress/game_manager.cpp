/*
 * Opens a level in two stages: OnCreate sets the frame rate and the instance, then the first frame
 * starts a routine that waits, saves the place and reports the start.
 */
#include "game/progress/game_manager.h"

#include "game/progress/level_save.h"
#include "platform/engine/device.h"
#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"
#include "sdk/analytics/merrow_analytics.h"
#include "sdk/analytics/progression_reporter.h"

namespace Taluvex {
namespace {

using MerrowStudios::Suite::Analytics::MerrowAnalytics;

constexpr int kFrameRate = 30;
constexpr int kSettlingFrames = 10;

}  // namespace

void GameManager::OnCreate() {
  Device::Current().targetFrameRate = kFrameRate;
  KeepFirstInstance(Instance, *this);
}

void GameManager::OnFirstFrame() {
  StartTask(this, InitializeLevel());
}

Routine GameManager::InitializeLevel() {
  co_await Frames(kSettlingFrames);
  MerrowAnalytics::GameStart();
  LevelSave& progress = *LevelSave::Instance;
  // Stores the scene that is open now, so that LevelSave loads this one when the game next starts.
  progress.SaveCurrentLevel(progress.levelNo, scenes::Active().buildIndex);
  GAHandler::Instance->LevelStartedGA(progress.levelNo);
  MerrowAnalytics::LevelStart(progress.levelNo, progress.attemptPerLevel);
}

}  // namespace Taluvex
