/*
 * Runs quests out of integers in the preferences store; the component itself holds just the table
 * and the key parts. Creating a quest draws a row and writes a slot, progress calls advance its
 * sub-quests, and finishing the last one closes the gap by copying later slots down. A slot number
 * held by a caller may therefore mean another quest after a completion. Amounts are fixed at
 * creation, but the quest's name is looked up by row number, so reordering the table changes what
 * stored slots refer to.
 */
#include "gameplay/progression/quest_manager.h"

#include <cmath>

#include "platform/engine/console.h"
#include "platform/engine/random.h"
#include "platform/math/scalar.h"
#include "platform/scene/singleton.h"
#include "platform/storage/prefs.h"

namespace quorin::gameplay {
namespace {

// Grows linearly from the first amount, with the extra rounded up: 5 with scaling 0.5 gives 5,
// then 5 + 3 = 8, then 5 + 5 = 10.
int AmountFor(int subQuest, int firstAmount, float scaling) {
  return SaturatingAdd(firstAmount, ToInt(std::ceil(scaling * firstAmount * subQuest)));
}

}  // namespace

std::string QuestManager::Field::Key(int slot) const {
  return prefix + FormatedQuestID(slot) + suffix;
}

// The second number keeps a sub-quest's key apart from its quest's, so one Field can serve both:
// QUEST_INFO_(2)_IsComplete and QUEST_INFO_(2)_(0)_IsComplete.
std::string QuestManager::Field::Key(int slot, int subQuest) const {
  return prefix + FormatedQuestID(slot) + FormatedQuestID(subQuest) + suffix;
}

void QuestManager::OnCreate() {
  KeepPersistentInstance(Instance, *this);
}

void QuestManager::CreateQuest(int currentLevel, int requestedReward) {
  const int slot = GetNumberOfActiveQuest();
  if (slot >= maximumNumberOfActiveQuest) {
    console::Warning("Maximum Limit Reached : For creating quest");
    return;
  }
  const std::optional<int> row = DrawRow(currentLevel);
  if (!row) {
    console::Warning("No quest is available at level {}", currentLevel);
    return;
  }

  // A copy, so that a requested reward leaves the table alone; later sub-quests scale from that
  // reward too.
  Quest quest = quests.at(*row);
  if (requestedReward != 0) quest.questReward = requestedReward;
  // The upper end is excluded: a maximum of 4 gives 1 to 3 sub-quests.
  const int subQuestCount = rng::Integer(1, quest.maximumSubQuestLevel);

  prefs::SetInt(_row.Key(slot), *row);
  prefs::SetInt(_isComplete.Key(slot), 0);
  prefs::SetInt(_subQuestCount.Key(slot), subQuestCount);
  for (int subQuest = 0; subQuest < subQuestCount; ++subQuest) StoreSubQuest(slot, subQuest, quest);
  // Raised last, so the slot counts as active only once its values are written.
  SetNumberOfActiveQuest(slot + 1);
}

void QuestManager::StoreSubQuest(int slot, int subQuest, const Quest& quest) const {
  const int requirement =
      AmountFor(subQuest, quest.requiredNumberOfAchievement, quest.achievementScalingThroughLevel);
  console::Info("Required Achievement : {}", requirement);
  // Flag and progress are written even though they are 0, because a finished lone quest leaves old
  // values in its slot.
  prefs::SetInt(_isComplete.Key(slot, subQuest), 0);
  prefs::SetInt(_progress.Key(slot, subQuest), 0);
  prefs::SetInt(_requirement.Key(slot, subQuest), requirement);
  prefs::SetInt(_reward.Key(slot, subQuest),
                AmountFor(subQuest, quest.questReward, quest.questRewardScalingThroughLevel));
}

std::optional<int> QuestManager::DrawRow(int currentLevel) const {
  std::vector<int> eligible;
  for (int row = 0; row < std::ssize(quests); ++row) {
    if (quests[row].requiredLevel <= currentLevel) eligible.push_back(row);
  }
  if (eligible.empty()) return std::nullopt;
  return eligible[rng::Integer(0, std::ssize(eligible))];
}

void QuestManager::ResetAllQuest() {
  for (int slot = 0; slot < GetNumberOfActiveQuest(); ++slot) ClearSlot(slot);
  SetNumberOfActiveQuest(0);
}

void QuestManager::UpdateQuestProgress(std::string_view questId) {
  for (int slot = 0; slot < GetNumberOfActiveQuest(); ++slot) {
    // The slot may have been stored by a version of the game with a longer table.
    const std::size_t row = GetEditorQuestIndex(slot);
    // A negative stored row becomes a huge unsigned number, so one comparison covers both ends.
    if (row >= quests.size() || quests[row].questID != questId) continue;
    UpdateQuestProgress(slot);
    return;
  }
}

void QuestManager::UpdateQuestProgress(int slot) {
  if (const std::optional<int> subQuest = OpenSubQuest(slot)) {
    UpdateProgression(slot, *subQuest, GetCurrentProgressionOfSubQuest(slot, *subQuest));
  }
}

void QuestManager::UpdateProgression(int slot, int subQuest, int currentProgression) {
  if (slot < 0 || slot >= GetNumberOfActiveQuest()) return;

  const int progress = SaturatingAdd(currentProgression, 1);
  prefs::SetInt(_progress.Key(slot, subQuest), progress);
  if (progress < GetAchievementRequiredOfSubQuest(slot, subQuest)) return;

  prefs::SetInt(_isComplete.Key(slot, subQuest), 1);
  // The flag above must be stored first, since this check reads it back from the store.
  if (IsAllSubQuestComplete(slot)) CompleteQuest(slot);
}

void QuestManager::CompleteQuest(int slot) {
  // Lasts only for a lone quest; otherwise the copying or clearing below overwrites it.
  prefs::SetInt(_isComplete.Key(slot), 1);
  const int lastSlot = GetNumberOfActiveQuest() - 1;
  // Works upwards from the gap so that each slot is read before it is overwritten: with slots 0 to
  // 2 active, finishing 0 moves 1 to 0, then 2 to 1.
  for (int gap = slot; gap < lastSlot; ++gap) CopySlot(gap + 1, gap);
  // A lone quest leaves its values behind, where the game can still read them.
  if (lastSlot > 0) ClearSlot(lastSlot);
  SetNumberOfActiveQuest(lastSlot);
}

void QuestManager::CopySlot(int from, int to) const {
  const int subQuestCount = GetNumberOfSubQuest(from);
  const std::vector<std::string> sources = KeysOfSlot(from, subQuestCount);
  // Both lists use the source's count so that the keys pair up by index. Values that the target
  // had for further sub-quests stay, but lie beyond its new count.
  const std::vector<std::string> targets = KeysOfSlot(to, subQuestCount);
  for (std::size_t i = 0; i < sources.size(); ++i) prefs::SetInt(targets[i], prefs::GetInt(sources[i]));
}

void QuestManager::ClearSlot(int slot) const {
  // The key list is built once, before the loop, which matters because the sub-quest count is
  // itself among the keys set to 0.
  for (const std::string& key : KeysOfSlot(slot, GetNumberOfSubQuest(slot))) prefs::SetInt(key, 0);
}

std::vector<std::string> QuestManager::KeysOfSlot(int slot, int subQuestCount) const {
  std::vector<std::string> keys{_row.Key(slot), _isComplete.Key(slot), _subQuestCount.Key(slot)};
  for (int subQuest = 0; subQuest < subQuestCount; ++subQuest) {
    for (const Field* field : {&_isComplete, &_progress, &_requirement, &_reward}) {
      keys.push_back(field->Key(slot, subQuest));
    }
  }
  return keys;
}

int QuestManager::GetNumberOfActiveQuest() const {
  return prefs::GetInt(NUMBER_OF_ACTIVE_QUEST);
}

void QuestManager::SetNumberOfActiveQuest(int count) {
  prefs::SetInt(NUMBER_OF_ACTIVE_QUEST, count);
}

int QuestManager::GetEditorQuestIndex(int slot) const {
  return prefs::GetInt(_row.Key(slot));
}

int QuestManager::GetNumberOfSubQuest(int slot) const {
  return prefs::GetInt(_subQuestCount.Key(slot));
}

bool QuestManager::IsQuestComplete(int slot) const {
  return prefs::GetInt(_isComplete.Key(slot)) == 1;
}

bool QuestManager::IsSubQuestComplete(int slot, int subQuest) const {
  return prefs::GetInt(_isComplete.Key(slot, subQuest)) == 1;
}

bool QuestManager::IsAllQuestsComplete() const {
  for (int slot = 0; slot < maximumNumberOfActiveQuest; ++slot) {
    if (!IsQuestComplete(slot)) return false;
  }
  return true;
}

// A cleared slot has no sub-quests and so gives nothing, just like a slot whose sub-quests are all
// complete.
std::optional<int> QuestManager::OpenSubQuest(int slot) const {
  for (int subQuest = 0; subQuest < GetNumberOfSubQuest(slot); ++subQuest) {
    if (!IsSubQuestComplete(slot, subQuest)) return subQuest;
  }
  return std::nullopt;
}

int QuestManager::GetCurrentProgressionOfQuest(int slot) const {
  const std::optional<int> subQuest = OpenSubQuest(slot);
  return subQuest ? GetCurrentProgressionOfSubQuest(slot, *subQuest) : 0;
}

int QuestManager::GetAchievementRequiredForQuest(int slot) const {
  const std::optional<int> subQuest = OpenSubQuest(slot);
  return subQuest ? GetAchievementRequiredOfSubQuest(slot, *subQuest) : 0;
}

int QuestManager::GetRewardAmountForQuest(int slot) const {
  const std::optional<int> subQuest = OpenSubQuest(slot);
  return subQuest ? GetRewardAmountForSubQuest(slot, *subQuest) : 0;
}

int QuestManager::GetCurrentProgressionOfSubQuest(int slot, int subQuest) const {
  return prefs::GetInt(_progress.Key(slot, subQuest));
}

int QuestManager::GetAchievementRequiredOfSubQuest(int slot, int subQuest) const {
  return prefs::GetInt(_requirement.Key(slot, subQuest));
}

int QuestManager::GetRewardAmountForSubQuest(int slot, int subQuest) const {
  return prefs::GetInt(_reward.Key(slot, subQuest));
}

std::string QuestManager::FormatedQuestID(int number) {
  // The delimiters keep keys distinct: slot 1 with sub-quest 12 and slot 11 with sub-quest 2 would
  // otherwise both read 112.
  return fmt::format("({})_", number);
}

}  // namespace quorin::gameplay
