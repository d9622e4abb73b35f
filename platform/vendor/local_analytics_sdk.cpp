/*
 * Writes analytics calls to the console log. Progression events are also kept in order for later
 * inspection, whereas design events leave only their log line.
 */
#include "platform/vendor/local_analytics_sdk.h"

#include <fmt/core.h>

#include "platform/engine/engine_state.h"

AnalyticsSdk& AnalyticsSdk::Current() {
  return LocalAnalyticsSdk::Current();
}

LocalAnalyticsSdk& LocalAnalyticsSdk::Current() {
  return EngineState<LocalAnalyticsSdk>();
}

void LocalAnalyticsSdk::Initialize() {
  Log("initialize");
}

void LocalAnalyticsSdk::NewDesignEvent(const std::string& eventId) {
  Log("design event " + eventId);
}

void LocalAnalyticsSdk::NewProgressionEvent(const ProgressionEvent& event) {
  Log(fmt::format("{} {} {}", NameOf(event.status), event.area, event.level));
  progressionEvents.push_back(event);
}

const char* NameOf(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
    // Also catches values outside the enumeration, so the result is never null and can go straight
    // into the formatted line.
    default: return "undefined";
  }
}
