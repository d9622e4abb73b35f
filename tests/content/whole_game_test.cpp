#include "game/hud/ui_manager.h"
#include "platform/engine/timing.h"
#include "platform/ui/text.h"
#include "platform/vendor/local_advert_sdk.h"
#include "platform/vendor/local_analytics_sdk.h"
#include "platform/vendor/local_publisher_kit.h"
#include "tests/playtest/level_test.h"

namespace {

class WholeGameTest : public LevelTest {
 protected:
  WholeGameTest() { frameSeconds = 1 / 30.f; }

  static std::string LevelText() { return Taluvex::UIManager::Instance->levelNoStartText->text; }

  void Play(const std::string& take, const std::string& button) {
    Do(TakeOf(take));
    Do("click " + button + "\nwait start");
  }
};

TEST_F(WholeGameTest, AFreshInstallIsPlayedThroughWrapsAroundAndIsFoundAgainAfterARestart) {
  Open();
  EXPECT_LT(timing::RealNow(), 2);

  const std::vector<std::string> levels = LevelNames();
  ASSERT_EQ(levels.size(), 25u);
  for (const std::string& level : levels) {
    // Checked before each take, so a wrong step in the order stops the run at the level where it
    // happened.
    ASSERT_EQ(scenes::Active().name, level);
    Play(level + ".pass", "next");
  }
  EXPECT_EQ(playtest::Outcomes(), Lines(levels.size(), "complete"));

  EXPECT_EQ(scenes::Active().name, "jump");
  // The scene wraps to the first level while the number goes on counting: 25 completed levels lead
  // to Scene 26.
  EXPECT_EQ(LevelText(), "Scene 26");

  Open();
  EXPECT_EQ(scenes::Active().name, "jump");
  EXPECT_EQ(LevelText(), "Scene 26");
}

TEST_F(WholeGameTest, AReturningPlayerIsNotPulledBackToTheFirstLevel) {
  Open("high_jump");
  RunSeconds(10);
  EXPECT_EQ(scenes::Active().name, "high_jump");
  EXPECT_EQ(LevelText(), "Scene 02");
}

TEST_F(WholeGameTest, AFailARestartAndACompletionAreReportedInOrder) {
  Open();
  Play("jump.fail", "restart");
  Play("jump.pass", "next");
  RunSeconds(1);

  Lines progress;
  for (const ProgressionEvent& event : LocalAnalyticsSdk::Current().progressionEvents) {
    progress.push_back(fmt::format("{} {}", NameOf(event.status), event.level));
  }
  EXPECT_EQ(progress,
            (Lines{"start Level 1", "fail Level 1", "start Level 1", "complete Level 1", "start Level 2"}));

  Lines attempts;
  for (const PublisherKit::GameEvent& event : LocalPublisherKit::Current().events) {
    // Events without parameters are skipped, since the lines below read the first two values as a
    // string and an int and would throw on a missing one.
    if (event.eventParams.value().empty()) continue;
    const auto& values = event.eventParams.value();
    attempts.push_back(
        fmt::format("{}/{}", std::get<std::string>(values.at(0).second), std::get<int>(values.at(1).second)));
  }
  // Each entry is level/attempt. The failed first try and the completed second give two entries
  // each, and level 2 has merely begun, so it gives one.
  EXPECT_EQ(attempts, (Lines{"1/1", "1/1", "1/2", "1/2", "2/1"}));
}

TEST_F(WholeGameTest, AnEndPanelWithinFifteenSecondsOfAnInterstitialBringsNone) {
  Open("high_jump");
  std::vector<int> shown;
  for (int attempt = 0; attempt < 3; ++attempt) {
    Play("high_jump.fail", "restart");
    shown.push_back(CountLogged("show interstitial"));
  }
  // The average attempt must last 7.5 to 15 seconds. At that pace the second panel comes within 15
  // seconds of the first interstitial and the third after them, which gives the counts 1, 1, 2.
  ASSERT_NEAR(timing::RealNow() / 3, 11.25, 3.75)
      << "an attempt must take between half of the pause and all of it";
  EXPECT_EQ(shown, (std::vector{1, 1, 2}));
}

TEST_F(WholeGameTest, AdvertsThatNeverLoadHoldNothingUp) {
  // The old engine is destroyed first, because assigning the new one directly would construct it
  // while the old one still lives.
  engine.reset();
  engine = std::make_unique<Engine>(device);
  // Has to be set before the game starts, so that even the first load fails.
  LocalAdvertSdk::Current().failsToLoad = true;
  playtest::StartGame(*engine, "");
  Play("jump.pass", "next");
  EXPECT_EQ(scenes::Active().name, "high_jump");
  EXPECT_EQ(CountLogged("show interstitial"), 0);
}

}  // namespace
