/*
 * Builds the publisher kit's events for the start of the game and for the start, completion and
 * failure of a level. The three level methods differ only in the type they hand to SendLevelEvent,
 * which fills in the parameters, and Send passes the finished event to the kit.
 */
#include "sdk/analytics/merrow_analytics.h"

#include "platform/vendor/publisher_kit.h"

namespace MerrowStudios::Suite::Analytics {
namespace {

void Send(const MerrowGameEvent& event) {
  PublisherKit::Current().LogEvent(event, /*isUAEvent=*/false, /*exclusiveTo=*/{});
}

std::string OrLevel(const std::string& text) {
  return text.empty() ? "Level" : text;
}

// Completing level 3 on attempt 2 with default details gives missionID "3" as text, missionAttempt
// 2 as a number, and "Level" as both missionType and missionName.
void SendLevelEvent(LevelEventType type, int level, int attemptNum, const LevelDetails& details) {
  MerrowGameEvent event{.eventType = EventType::Level, .levelEventType = type};
  event.AddParam("missionID", std::to_string(level));
  event.AddParam("missionAttempt", attemptNum);
  event.AddParam("userScore", details.score);
  // The type decides, so a reward given with a start or a failure is left out.
  if (type == LevelEventType::Complete) event.AddParam("reward", details.reward);
  event.AddParam("levelCollection1", details.levelCollection1);
  event.AddParam("levelCollection2", details.levelCollection2);
  event.AddParam("missionType", OrLevel(details.missionType));
  event.AddParam("missionName", OrLevel(details.missionName));
  Send(event);
}

}  // namespace

void MerrowAnalytics::GameStart() {
  Send({.eventType = EventType::Game,
        .gameEventType = GameEventType::Started,
        .eventParams = MerrowGameEvent::Params()});
}

void MerrowAnalytics::LevelStart(int level, int attemptNum, const LevelDetails& details) {
  SendLevelEvent(LevelEventType::Start, level, attemptNum, details);
}

void MerrowAnalytics::LevelComplete(int level, int attemptNum, const LevelDetails& details) {
  SendLevelEvent(LevelEventType::Complete, level, attemptNum, details);
}

void MerrowAnalytics::LevelFail(int level, int attemptNum, const LevelDetails& details) {
  SendLevelEvent(LevelEventType::Fail, level, attemptNum, details);
}

}  // namespace MerrowStudios::Suite::Analytics
