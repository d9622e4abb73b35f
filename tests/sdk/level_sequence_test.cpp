/*
 * Covers how the organizer gets its levels, from a table or from a local list, and how they are
 * then looked up, edited and unlocked. On the table route nothing is read until the AB fetch is
 * complete and, if the panel is open, its apply button is clicked. The results are read back
 * through Organizer::Instance, so a test needs a spawned organizer before it calls Ids.
 */
#include "content/start_up/ab_panels.h"
#include "sdk/ab_tests/ab_manager.h"
#include "sdk/ab_tests/player_config_panel.h"
#include "sdk/level_sequence/build_scene_organizer.h"
#include "tests/support/ui_test.h"

namespace {

using Organizer = BuildSceneOrganizer;

class LevelSequenceTest : public UiTest {
 protected:
  // Puts the table at index 1 behind a null entry; the log line "Loading CSV 1" shows which one
  // was picked.
  Ref<Organizer> SpawnWithTable(const char* table) {
    return Spawn<Organizer>([=](Organizer& made) { made.csvList = {nullptr, MakeAsset<TextAsset>(table)}; });
  }

  static Lines Ids() {
    Lines ids;
    for (const BuildSceneData& level : Organizer::Instance->levels) ids.push_back(level.id);
    return ids;
  }
};

TEST_F(LevelSequenceTest, TheTableIsReadOnceTheAbValuesAreFetchedAndApplied) {
  // Of the four rows only two become levels: "7", and "a|b", whose bar turns into a comma. The row
  // with id 8 is dropped for the x under "off", and "short,line" for its missing columns. "xx"
  // does not switch a row off, and the small x under "bonus" makes the last row a bonus level.
  SpawnWithTable("off,note,bonus,id\r\n,,,7\r\nx,,X,8\r\nshort,line\r\nxx,,x,a|b\r\n");
  RunSeconds(1);
  EXPECT_EQ(Ids(), Lines{});

  const auto panel = PlayerConfigPanelTemplate()->Instantiate()->Get<TestABController>();
  ABManager::SetFetchComplete();
  RunSeconds(1);
  EXPECT_TRUE(Organizer::awaitingStart());
  Click(panel->applyButton);
  RunFrames();

  EXPECT_EQ(Ids(), (Lines{"7", "a,b"}));
  EXPECT_EQ(TakeInfo(), Lines{"Loading CSV 1"});
  // Serials start at 1 and wrap round: with two levels, 3 gives the first again. Serial 0 gives
  // nothing and logs the single error counted below.
  EXPECT_EQ(Organizer::GetLevelData(3)->sceneName(), "Level7");
  EXPECT_TRUE(Organizer::GetLevelData(2)->isBonus);
  EXPECT_FALSE(Organizer::GetLevelData(0));
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(LevelSequenceTest, AMissingTableLeavesNoLevels) {
  Spawn<Organizer>();
  ABManager::SetFetchComplete();
  RunFrames(5);
  EXPECT_EQ(TakeErrors(), Lines{"csv not assigned"});
  EXPECT_FALSE(Organizer::GetLevelData(1));
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(LevelSequenceTest, ALocalListIsReadyAtOnceAndCanBeEdited) {
  const auto organizer = Spawn<Organizer>([](Organizer& made) {
    made.sequenceMode = SequenceMode::LOCAL;
    made.levels = {{true, "1"}, {false, "2"}, {true, "3"}, {true, "1"}, {true, "4"}};
  });
  scenes::Load("second");
  RunFrames();
  const Ref<SceneObject> latecomer = SpawnWithTable("")->object();
  RunFrames();
  // The first organizer outlives the scene change, so the second one removes itself and leaves a
  // bare object.
  EXPECT_TRUE(latecomer->Components().empty());

  organizer->AddElement("1");
  organizer->AddElement("9");
  // The entry flagged false is gone, leaving 1, 3, 1, 4. Adding "1" puts a copy beside the later
  // "1", and adding the unknown "9" does nothing. The two removals then take one match apiece and
  // leave the leading "1" in place.
  EXPECT_EQ(Ids(), (Lines{"1", "3", "1", "1", "4"}));
  for (const char* id : {"1", "1", "9"}) organizer->RemoveID(id);
  EXPECT_EQ(Ids(), (Lines{"1", "3", "4"}));
  EXPECT_EQ(organizer->FindSerial("3"), 2);
  EXPECT_EQ(organizer->FindSerial("2"), -1);
}

TEST_F(LevelSequenceTest, ABonusLevelStaysUnlockedAfterARestart) {
  BuildSceneData row(true, "9");
  EXPECT_FALSE(row.isBonusLocked() || prefs::HasKey("BONUS_LOCKED_9"));
  row.isBonus = true;
  // Copied before the lock is first asked for, so after the restart the copy can learn of the
  // unlocking only from the stored preference.
  BuildSceneData nextRun = row;
  EXPECT_TRUE(row.isBonusLocked());
  EXPECT_EQ(prefs::GetInt("BONUS_LOCKED_9"), 1);

  row.UnlockBonusLevel();
  Restart();
  EXPECT_FALSE(nextRun.isBonusLocked());
}

TEST_F(LevelSequenceTest, APathGivesItsLevelNumberBack) {
  EXPECT_EQ(Organizer::PathToID(Organizer::IDtoPath("12")), 12);
  EXPECT_THROW(Organizer::PathToID("Assets/Scenes/Menu.scene"), std::invalid_argument);
}

}  // namespace
