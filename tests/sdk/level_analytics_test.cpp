/*
 * Drives the level, game and debugger calls and then reads what reached the local vendor SDK and
 * publisher kit. Progress events go through the handler held in GAHandler::Instance, kit events
 * through static MerrowAnalytics calls, and the overlay is looked up from the kit once the
 * debugger has been used. Expected events are compared whole and in order, so a missing, extra or
 * swapped one fails the test.
 */
#include "platform/vendor/local_analytics_sdk.h"
#include "platform/vendor/local_publisher_kit.h"
#include "sdk/analytics/merrow_analytics.h"
#include "sdk/analytics/merrow_debugger.h"
#include "sdk/analytics/progression_reporter.h"
#include "tests/support/engine_test.h"

namespace {

using namespace MerrowStudios::Suite::Analytics;
using MerrowStudios::Suite::Debugging::MerrowDebugger;
using Taluvex::GAHandler;
using Params = MerrowGameEvent::Params;
using LevelAnalyticsTest = EngineTest;

TEST_F(LevelAnalyticsTest, TheFirstHandlerReportsProgressInOrderAcrossScenes) {
  GAHandler::OnGameStart();
  // Taken between the two starts, so a second start that swapped the handler would show up in the
  // search below, which must find this one alone even after a scene load.
  const Ref<GAHandler> first = GAHandler::Instance;
  GAHandler::OnGameStart();
  first->LevelStartedGA(12);
  scenes::Load(1);
  RunFrames();
  first->LevelFailedGA(12);
  first->LevelCompletedGA(7);

  EXPECT_EQ(scenes::FindAll<GAHandler>(), std::vector{first});
  EXPECT_EQ(LocalAnalyticsSdk::Current().progressionEvents,
            (std::vector<ProgressionEvent>{{ProgressionStatus::Start, "World01", "Level 12"},
                                           {ProgressionStatus::Fail, "World01", "Level 12"},
                                           {ProgressionStatus::Complete, "World01", "Level 7"}}));
}

TEST_F(LevelAnalyticsTest, TheKitGetsOnlyTheParametersThatWereGiven) {
  const Reward chest{"chest"};
  MerrowAnalytics::GameStart();
  MerrowAnalytics::LevelFail(12, 4, {.reward = chest, .additionalData = {{"extra", 1}}});
  MerrowAnalytics::LevelComplete(
      1, 2, {.score = 0, .reward = chest, .levelCollection2 = "", .missionType = "Boss"});

  const auto& events = LocalPublisherKit::Current().events;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0], (MerrowGameEvent{EventType::Game, GameEventType::Started, {}, {}, Params{}}));
  EXPECT_EQ(events[1].levelEventType, LevelEventType::Fail);
  // Neither the reward nor the "extra" entry passed to LevelFail is in the expected set, and the
  // number 12 arrives as the text "12" while the attempt stays a number.
  EXPECT_EQ(
      events[1].eventParams,
      (Params{
          {"missionID", "12"}, {"missionAttempt", 4}, {"missionType", "Level"}, {"missionName", "Level"}}));
  // Zero and the empty string count as given: userScore 0 and levelCollection2 "" are both sent.
  // "Boss" replaces the "Level" that missionType has in the fail event, while missionName keeps
  // it.
  EXPECT_EQ(events[2].eventParams, (Params{{"missionID", "1"},
                                           {"missionAttempt", 2},
                                           {"userScore", 0},
                                           {"reward", chest},
                                           {"levelCollection2", ""},
                                           {"missionType", "Boss"},
                                           {"missionName", "Level"}}));
}

TEST_F(LevelAnalyticsTest, TheOverlayIsMadeOnceAndHidden) {
  MerrowDebugger::Hide();
  // Held across the scene load and made visible again by hand, so the second Hide passes only if
  // it reaches this same object.
  const Ref<SceneObject> overlay = PublisherKit::Current().Overlay();
  overlay->SetActive(true);
  scenes::Load(1);
  RunFrames();
  MerrowDebugger::Hide();
  EXPECT_FALSE(overlay->IsActive());
  EXPECT_EQ(CountLogged("Hiding Merrow Debugger"), 2);

  Restart();
  LocalPublisherKit::Current().overlayResource = nullptr;
  MerrowDebugger::Hide();
  EXPECT_EQ(TakeErrors(), Lines{"No debugger prefab found!"});
}

}  // namespace
