/*
 * Follows a player's place, meaning scene, level number and attempt, through reloads, next levels
 * and new launches. The level save outlives the scenes and writes the level to the prefs; a launch
 * reads it back and opens the stored scene. Launch keeps what is stored, so a test prepares the
 * prefs first and then launches to see how they are read.
 */
#include <gmock/gmock.h>

#include "platform/storage/prefs.h"
#include "tests/game/level_flow_test.h"

namespace {

using Taluvex::LevelSave;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelSaveTest : public LevelFlowTest {
 protected:
  /// The open scene, the level number and the attempt.
  static std::string Place() {
    // Looked up on each call, since a launch may put another instance in charge.
    const LevelSave& save = *LevelSave::Instance;
    return fmt::format("{} {} {}", scenes::Active().name, save.levelNo, save.attemptPerLevel);
  }
};

TEST_F(LevelSaveTest, ALevelIsStoredAndReportedTenFramesAfterItStarts) {
  EXPECT_EQ(Device::Current().targetFrameRate, 30);
  // The fixture has already run the level's first frame, so these nine stop just short of the
  // save.
  RunFrames(9);
  EXPECT_EQ(TakeReports(), Lines{});
  EXPECT_EQ(LevelSave::Instance->LoadLevel().sceneIndex, 0);

  RunFrames(1);
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("game start"), HasSubstr("start World01 Level 1"),
                                         HasSubstr("level start")));
  EXPECT_EQ(prefs::GetInt("_PlayerLevelIndex"), 1);
  EXPECT_EQ(prefs::GetInt("_LevelSceneIndex"), 1);
}

TEST_F(LevelSaveTest, ScenesGoRoundWhileTheLevelNumberGrowsAndAttemptsCountReloads) {
  const std::pair<void (LevelSave::*)(), std::string> steps[] = {
      {&LevelSave::ReloadLevel, "one 1 2"},
      {&LevelSave::ReloadLevel, "one 1 3"},
      {&LevelSave::GoToNextLevel, "two 2 1"},
      {&LevelSave::GoToNextLevel, "one 3 1"},
  };
  for (const auto& [step, place] : steps) {
    // A reload keeps the scene's name, so the old manager becoming null is the proof that the
    // scene was really rebuilt.
    const Ref<Taluvex::UIManager> before = hud.manager;
    (*LevelSave::Instance.*step)();
    RunFrames();
    EXPECT_FALSE(before);
    EXPECT_EQ(Place(), place);
  }
}

TEST_F(LevelSaveTest, AReturningPlayerLandsInTheStoredLevelAndStaysThere) {
  LevelSave::Instance->GoToNextLevel();
  RunFrames();
  LevelSave::Instance->ReloadLevel();
  Launch();
  RunSeconds(5);
  // The second attempt is not carried over a launch; counting starts again at 1.
  EXPECT_EQ(Place(), "two 2 1");
  EXPECT_EQ(LevelSave::Instance->sceneNo, 2);
}

TEST_F(LevelSaveTest, AStoredSceneOutsideTheBuildLeadsToTheFirstLevelWithTheNumberKept) {
  // The build has indices 0 to 2, so 3 is the first one past the end and -1 lies before the start.
  for (const int sceneIndex : {3, -1}) {
    LevelSave::Instance->SaveCurrentLevel(7, sceneIndex);
    Launch();
    EXPECT_EQ(Place(), "one 7 1");
    EXPECT_EQ(TakeErrors().size(), 1u);
  }
}

TEST_F(LevelSaveTest, StoredValuesOfTheWrongKindReadAsAFreshInstall) {
  prefs::SetString("_PlayerLevelIndex", "9");
  // If the float were read as an index it would open "two", and the string would give level 9.
  prefs::SetFloat("_LevelSceneIndex", 2);
  Launch();
  EXPECT_EQ(Place(), "one 1 1");
}

TEST_F(LevelSaveTest, ASecondCopyLeavesTheFirstInCharge) {
  const Ref<LevelSave> first = LevelSave::Instance;
  const Ref<LevelSave> second = Spawn<LevelSave>();
  RunFrames(2);
  // The copy removes itself, so its reference becomes null while the first stays the instance.
  EXPECT_FALSE(second);
  EXPECT_EQ(LevelSave::Instance, first);
  EXPECT_EQ(Place(), "one 1 1");
}

}  // namespace
