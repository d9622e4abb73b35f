/*
 * Creates quests from a table of rows, reports progress on them and checks the values kept for
 * each slot and sub-quest. A new quest goes into the first free slot, its row and length drawn at
 * random. Progress completes its sub-quests one after another, and when the last is done the slot
 * is freed and later ones move down. Take makes the random draw predictable, so the tests can name
 * exact amounts.
 */
#include "gameplay/progression/quest_manager.h"

#include <set>

#include "platform/storage/prefs.h"
#include "tests/support/engine_test.h"

namespace quorin::gameplay {
namespace {

class QuestTest : public EngineTest {
 protected:
  Ref<QuestManager> SpawnManager() {
    return Spawn<QuestManager>([](QuestManager& made) { made.maximumNumberOfActiveQuest = 3; });
  }

  /// Fills the next slot with that row, drawing again until it has `subQuests` sub-quests.
  void Take(const Quest& quest, int subQuests = 1, int requestedReward = 0) {
    // Lifts the older rows above level 0, at which the quest is created, so the new row is the one
    // that can be drawn.
    for (Quest& other : manager->quests) other.requiredLevel = 1;
    manager->quests.push_back(quest);
    const int slot = manager->GetNumberOfActiveQuest();
    for (int tries = 0; tries < 100; ++tries) {
      // Frees the slot again, which discards a draw of the wrong length. Clearing the log next
      // leaves just the lines of the draw that is kept.
      manager->SetNumberOfActiveQuest(slot);
      TakeInfo();
      manager->CreateQuest(0, requestedReward);
      if (manager->GetNumberOfSubQuest(slot) == subQuests) return;
    }
    FAIL() << "never drew " << subQuests << " sub-quests";
  }

  static Quest Row(const char* id, int achievements) { return {id, 0, achievements, 100, 4, 0.5f, 1.5f}; }

  Ref<QuestManager> manager = SpawnManager();
};

TEST_F(QuestTest, SubQuestsGrowAndAreStoredUnderTheirKeys) {
  Take(Row("jump", 5), 3);
  EXPECT_EQ(TakeInfo(),
            (Lines{"Required Achievement : 5", "Required Achievement : 8", "Required Achievement : 10"}));
  Take(Row("duck", 1), 2, 40);
  manager->UpdateQuestProgress("duck");
  // The first report completes a sub-quest that needs 1, so this one counts towards the second,
  // which needs 1.5 rounded to 2.
  manager->UpdateQuestProgress("duck");
  Restart();

  // Rewards grow by 1.5 times the first: 100, 250, 400. The requested 40 replaces the row's 100 as
  // the base, so its second reward is 100.
  const std::pair<const char*, int> stored[] = {
      {"NUMBER_OF_ACTIVE_QUEST", 2},           {"QUEST_INFO_(1)_EditorQuestIndex", 1},
      {"QUEST_INFO_(1)_IsComplete", 0},        {"QUEST_INFO_(0)_NUMBER_OF_SUBQUEST", 3},
      {"QUEST_INFO_(1)_(0)_IsComplete", 1},    {"SUB_QUEST_PROGRESSION_(1)_(1)_TRACKER", 1},
      {"SUB_QUEST_REWARD(0)_(2)_AMOUNT", 400}, {"SUB_QUEST_ACHIEVEMENT_(0)_(1)_TRACKER", 8},
      {"SUB_QUEST_REWARD(1)_(0)_AMOUNT", 40},  {"SUB_QUEST_REWARD(1)_(1)_AMOUNT", 100},
  };
  for (const auto& [key, value] : stored) EXPECT_EQ(prefs::GetInt(key, -1), value) << key;
  // A new manager picks up the quest in slot 1 at its second sub-quest.
  EXPECT_EQ(SpawnManager()->GetSubQuestId(1), 1);
}

TEST_F(QuestTest, DrawsOnlyRowsThatTheLevelHasReachedAndOnlyIntoFreeSlots) {
  manager->quests = {
      {.requiredLevel = 6}, {.requiredLevel = 5, .maximumSubQuestLevel = 4}, {.requiredLevel = 2}};
  std::set<std::pair<int, int>> rowsAndLengths;
  for (int draw = 0; draw < 100; ++draw) {
    manager->CreateQuest(5);
    rowsAndLengths.emplace(manager->GetEditorQuestIndex(0), manager->GetNumberOfSubQuest(0));
    manager->ResetAllQuest();
  }
  // Row 0 needs level 6 and never appears at level 5. A maximum of 4 is exclusive and gives
  // lengths 1 to 3, while the row without one gives length 1.
  EXPECT_EQ(rowsAndLengths, (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 1}}));
  EXPECT_EQ(manager->GetNumberOfSubQuest(0), 0);

  // Level 1 finds no row and takes no slot, the next three calls fill the slots and the last is
  // refused.
  for (const int level : {1, 2, 2, 2, 2}) manager->CreateQuest(level);
  EXPECT_EQ(manager->GetNumberOfActiveQuest(), 3);
  EXPECT_EQ(TakeWarnings(),
            (Lines{"No quest is available at level 1", "Maximum Limit Reached : For creating quest"}));
}

TEST_F(QuestTest, SubQuestsCompleteInOrderAndALoneQuestLeavesItsValues) {
  manager->maximumNumberOfActiveQuest = 1;
  Take(Row("jump", 2), 2);
  manager->UpdateQuestProgress("swim");
  manager->UpdateQuestProgress("jump");
  EXPECT_EQ(manager->GetCurrentProgressionOfQuest(0), 1);

  // The first sub-quest needs one more, and the other 49 are not carried over to the second.
  manager->UpdateProgression(0, 0, 50);
  EXPECT_EQ(manager->GetCurrentProgressionOfQuest(0), 0);
  EXPECT_EQ(manager->GetAchievementRequiredForQuest(0), 3);
  EXPECT_EQ(manager->GetRewardAmountForQuest(0), 250);
  EXPECT_FALSE(manager->IsAllQuestsComplete());

  for (int count = 0; count < 3; ++count) manager->UpdateQuestProgress(0);
  EXPECT_EQ(manager->GetNumberOfActiveQuest(), 0);
  EXPECT_TRUE(manager->IsAllQuestsComplete());
  EXPECT_EQ(manager->GetRewardAmountForQuest(0), 0);
  // With no later slot to move down, the finished quest's values stay stored, although the getter
  // for the quest itself now gives 0.
  EXPECT_EQ(manager->GetRewardAmountForSubQuest(0, 1), 250);
}

TEST_F(QuestTest, LaterSlotsMoveDownWithTheirProgress) {
  Take(Row("jump", 1));
  Take(Row("jump", 4), 3);
  Take(Row("duck", 7));
  manager->UpdateQuestProgress("duck");
  // Both of the first two slots hold a jump quest, but a report counts for the first match alone.
  // It completes slot 0, and the other jump quest moves down with a progress of 0.
  manager->UpdateQuestProgress("jump");

  EXPECT_EQ(manager->GetNumberOfActiveQuest(), 2);
  EXPECT_FALSE(manager->IsQuestComplete(0));
  EXPECT_EQ(manager->GetCurrentProgressionOfQuest(0), 0);
  EXPECT_EQ(manager->GetAchievementRequiredOfSubQuest(0, 2), 8);
  EXPECT_EQ(manager->GetEditorQuestIndex(1), 2);
  EXPECT_EQ(manager->GetNumberOfSubQuest(1), 1);
  EXPECT_EQ(manager->GetCurrentProgressionOfQuest(1), 1);
  // The slot left empty by the move is cleared, so no old requirement remains there.
  EXPECT_EQ(manager->GetAchievementRequiredOfSubQuest(2, 0), 0);
}

TEST_F(QuestTest, ProgressOnASlotThatIsNotActiveChangesNothing) {
  Take(Row("jump", 2));
  // Tries the slots just before and just after the single active one.
  for (const int slot : {-1, 1}) manager->UpdateProgression(slot, 0, 0);
  EXPECT_EQ(manager->GetNumberOfActiveQuest(), 1);
  EXPECT_EQ(manager->GetCurrentProgressionOfSubQuest(1, 0), 0);
}

}  // namespace
}  // namespace quorin::gameplay
