#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace quorin::gameplay {

/// One row of the quest table.
struct Quest {
  std::string questID;                  ///< The name under which achievements are reported.
  int requiredLevel = 0;                ///< It may be drawn from this player level on.
  int requiredNumberOfAchievement = 0;  ///< For the first sub-quest.
  int questReward = 0;                  ///< For the first sub-quest.
  int maximumSubQuestLevel = 1;         ///< There are fewer sub-quests than this, but always at least one.

  // What each later sub-quest adds, in multiples of the first one's amount.
  float achievementScalingThroughLevel = 0;
  float questRewardScalingThroughLevel = 1;
};

/// The player's active quests, each a chain of sub-quests that are completed in order.
///
/// They are kept in the preferences store, in slots numbered from 0; when one is completed, the later ones
/// move down. Showing them and paying their rewards is up to the game. The first manager made outlives scene
/// changes.
class QuestManager final : public Component {
 public:
  static inline Ref<QuestManager> Instance;

  int requiredLevelForQuest = 0;  ///< For the game to read; the manager does not.
  int maximumNumberOfActiveQuest = 0;
  std::vector<Quest> quests;

  // The parts of the preferences keys, around the slot's and the sub-quest's numbers.

  const std::string QUEST_INFO = "QUEST_INFO_";
  const std::string NUMBER_OF_ACTIVE_QUEST = "NUMBER_OF_ACTIVE_QUEST";
  const std::string NUMBER_OF_SUBQUEST = "NUMBER_OF_SUBQUEST";
  const std::string SUB_QUEST_PROGRESSION = "SUB_QUEST_PROGRESSION_";
  const std::string SUB_QUEST_ACHIEVEMENT = "SUB_QUEST_ACHIEVEMENT_";
  const std::string SUB_QUEST_REWARD = "SUB_QUEST_REWARD";

  /// Fills the next slot with a random row that `currentLevel` has reached. A `requestedReward` other than 0
  /// takes the place of the row's `questReward`. Without a free slot or such a row, it only warns.
  void CreateQuest(int currentLevel, int requestedReward = 0);
  /// Empties every active slot.
  void ResetAllQuest();

  // Each of these counts one achievement. A slot that is not active stays as it is.

  /// For the lowest slot that holds that quest.
  void UpdateQuestProgress(std::string_view questId);
  void UpdateQuestProgress(int slot);
  /// Stores one more than `currentProgression`, and completes what is then due.
  void UpdateProgression(int slot, int subQuest, int currentProgression);

  int GetNumberOfActiveQuest() const;
  void SetNumberOfActiveQuest(int count);
  /// The slot's row in `quests`.
  int GetEditorQuestIndex(int slot) const;
  int GetNumberOfSubQuest(int slot) const;
  /// Always false: a row may be drawn while it is already active.
  bool IsQuestAlreadyPicked(int /*row*/) const { return false; }

  bool IsQuestComplete(int slot) const;
  bool IsSubQuestComplete(int slot, int subQuest) const;
  bool IsAllSubQuestComplete(int slot) const { return !OpenSubQuest(slot); }
  /// Asks every slot up to the maximum, active or not.
  bool IsAllQuestsComplete() const;

  // These tell of the slot's first incomplete sub-quest, and give 0 when there is none.

  int GetSubQuestId(int slot) const { return OpenSubQuest(slot).value_or(0); }
  int GetCurrentProgressionOfQuest(int slot) const;
  int GetAchievementRequiredForQuest(int slot) const;
  int GetRewardAmountForQuest(int slot) const;

  int GetCurrentProgressionOfSubQuest(int slot, int subQuest) const;
  int GetAchievementRequiredOfSubQuest(int slot, int subQuest) const;
  int GetRewardAmountForSubQuest(int slot, int subQuest) const;

  /// How a slot or a sub-quest is written in a preferences key: "(2)_".
  static std::string FormatedQuestID(int number);

  void OnCreate() override;

 private:
  /// One stored integer of a slot or of a sub-quest: what its key has before and after their numbers.
  struct Field {
    std::string Key(int slot) const;
    std::string Key(int slot, int subQuest) const;

    std::string prefix;
    std::string suffix;
  };

  std::optional<int> OpenSubQuest(int slot) const;
  std::optional<int> DrawRow(int currentLevel) const;
  void StoreSubQuest(int slot, int subQuest, const Quest& quest) const;
  void CompleteQuest(int slot);
  void CopySlot(int from, int to) const;
  void ClearSlot(int slot) const;
  /// Every key of a slot with that many sub-quests, always in the same order.
  std::vector<std::string> KeysOfSlot(int slot, int subQuestCount) const;

  const Field _row{QUEST_INFO, "EditorQuestIndex"};
  const Field _isComplete{QUEST_INFO, "IsComplete"};
  const Field _subQuestCount{QUEST_INFO, NUMBER_OF_SUBQUEST};
  const Field _progress{SUB_QUEST_PROGRESSION, "TRACKER"};
  const Field _requirement{SUB_QUEST_ACHIEVEMENT, "TRACKER"};
  const Field _reward{SUB_QUEST_REWARD, "AMOUNT"};
};

}  // namespace quorin::gameplay
