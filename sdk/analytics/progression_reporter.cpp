/*
 * Reports level starts, completions and failures as progression events that differ only in status
 * and level.
 */
#include "sdk/analytics/progression_reporter.h"

#include "platform/scene/singleton.h"
#include "platform/vendor/analytics_sdk.h"

namespace Taluvex {
namespace {

void Report(ProgressionStatus status, int levelNo) {
  // The world is the same for every level: level 7 goes out as "World01", "Level 7".
  AnalyticsSdk::Current().NewProgressionEvent({status, "World01", "Level " + std::to_string(levelNo)});
}

}  // namespace

void GAHandler::OnGameStart() {
  // OnCreate calls Singleton, which settles whether this new object stays.
  SceneObject::Create("GAHandler")->Add<GAHandler>();
}

void GAHandler::LevelStartedGA(int levelNo) {
  Report(ProgressionStatus::Start, levelNo);
}

void GAHandler::LevelCompletedGA(int levelNo) {
  Report(ProgressionStatus::Complete, levelNo);
}

void GAHandler::LevelFailedGA(int levelNo) {
  Report(ProgressionStatus::Fail, levelNo);
}

void GAHandler::Singleton() {
  KeepPersistentInstance(Instance, *this);
}

}  // namespace Taluvex
