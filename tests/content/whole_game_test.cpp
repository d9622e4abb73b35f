#include "game/hud/ui_manager.h"
#include "game/progress/level_save.h"
#include "platform/engine/timing.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "platform/vendor/local_advert_sdk.h"
#include "platform/vendor/local_analytics_sdk.h"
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
  for (const std::string& level : levels) {
    ASSERT_EQ(scenes::Active().name, level);
    Play(level + ".pass", "next");
  }
  EXPECT_EQ(playtest::Outcomes(), Lines(levels.size(), "complete"));

  const std::string wrapped = fmt::format("Scene {:02}", levels.size() + 1);
  EXPECT_EQ(scenes::Active().name, "jump");
  EXPECT_EQ(LevelText(), wrapped);

  Open();
  EXPECT_EQ(scenes::Active().name, "jump");
  EXPECT_EQ(LevelText(), wrapped);
}

TEST_F(WholeGameTest, AReturningPlayerIsNotPulledBackToTheFirstLevel) {
  Open("high_jump");
  RunSeconds(10);
  EXPECT_EQ(scenes::Active().name, "high_jump");
  EXPECT_EQ(LevelText(), "Scene 02");
}

TEST_F(WholeGameTest, AStoredSceneOutsideTheBuildLeadsToTheFirstLevelWithTheNumberKept) {
  prefs::SetInt("_PlayerLevelIndex", 40);
  prefs::SetInt("_LevelSceneIndex", 999);
  Open();
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(scenes::Active().name, "jump");
  EXPECT_EQ(LevelText(), "Scene 40");
}

}  // namespace
