/*
 * Builds the ordered level list and answers lookups in it. In `LOCAL` mode the list is trimmed as
 * the component is created; in `CSV` mode a routine started on the first frame waits for the AB
 * values and then replaces the list from a table. Both ways go through `LoadFromCSV`, which drops
 * the disabled rows, so later positions do not count them. Until that load, `levels` still holds
 * what the scene gave it.
 */
#include "sdk/level_sequence/build_scene_organizer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/routine/routine.h"
#include "platform/scene/scenes.h"
#include "sdk/ab_tests/ab_manager.h"
#include "sdk/ab_tests/player_config_panel.h"
#include "toolkit/text/csv_reader.h"

namespace {

constexpr int kTableInUse = 1;

constexpr std::size_t kDisabledColumn = 0;
constexpr std::size_t kBonusColumn = 2;
constexpr std::size_t kIdColumn = 3;

bool IsTicked(const std::string& field) {
  return field == "x" || field == "X";
}

// `at` throws on a short row, so `DataFromCSV` filters those out first. {"x", "", "", "7"} gives a
// disabled, ordinary level "7".
BuildSceneData ToLevel(const std::vector<std::string>& fields) {
  BuildSceneData level(!IsTicked(fields.at(kDisabledColumn)), fields.at(kIdColumn));
  level.isBonus = IsTicked(fields.at(kBonusColumn));
  // A carriage return left from the line ending would spoil identifier comparisons and scene
  // names.
  if (level.id.ends_with('\r')) level.id.pop_back();
  return level;
}

// A reverse iterator's `base()` points one past its element. In 1, 2, 2, 3 the last "2" has index
// 2 and its `base()` index 3, so `RemoveID` erases at `base() - 1` and `AddElement` inserts at
// `base()`, right after it.
auto FindLast(std::vector<BuildSceneData>& levels, const std::string& id) {
  return std::ranges::find(levels.rbegin(), levels.rend(), id, &BuildSceneData::id);
}

}  // namespace

BuildSceneData* BuildSceneOrganizer::GetLevelData(int selectionNumber) {
  const Ref<BuildSceneOrganizer> organizer = Instance ? Instance : scenes::Find<BuildSceneOrganizer>();
  if (!organizer || organizer->levels.empty() || selectionNumber < 1) {
    console::Error("The level sequence has no level {}", selectionNumber);
    return nullptr;
  }
  // With 10 levels, 23 gives (23 - 1) % 10 = 2, the third row. The check above rules out an empty
  // list, which would mean a division by zero, and numbers below 1.
  return &organizer->levels[(selectionNumber - 1) % organizer->levelCount()];
}

void BuildSceneOrganizer::LoadFromCSV() {
  if (sequenceMode == SequenceMode::LOCAL) {
    console::Info("CSV choice not set, Trimming inactive scenes from list");
  } else {
    console::Info("Loading CSV {}", kTableInUse);
    // A missing table leaves the list empty rather than keeping the scene's rows.
    levels = DataFromCSV(kTableInUse).value_or(std::vector<BuildSceneData>());
  }
  std::erase_if(levels, [](const BuildSceneData& level) { return !level.enabled; });
}

std::optional<std::vector<BuildSceneData>> BuildSceneOrganizer::DataFromCSV(int choice) const {
  if (choice < 0 || choice >= std::ssize(csvList) || !csvList[choice]) {
    console::Error("csv not assigned");
    return std::nullopt;
  }
  std::vector<BuildSceneData> rows;
  for (const VEKT::CSVRow& line : VEKT::CSVReader::ReadCSVAsset(*csvList[choice], u'|', false)) {
    if (line.fields.size() > kIdColumn) rows.push_back(ToLevel(line.fields));
  }
  return rows;
}

std::string BuildSceneOrganizer::IDtoPath(const std::string& number) {
  return "Assets/Scenes/Level" + number + ".scene";
}

int BuildSceneOrganizer::PathToID(const std::string& path) {
  // "Assets/Scenes/Level12.scene" is cut at its first dot, then split into "Assets/Scenes/" and
  // "12".
  const std::vector<std::string> pieces = plain_text::Split(path.substr(0, path.find('.')), "Level");
  const std::optional<int> number =
      pieces.size() > 1 ? plain_text::ParseNumber<int>(pieces[1]) : std::nullopt;
  if (!number) throw std::invalid_argument("There is no level number in \"" + path + '"');
  return *number;
}

void BuildSceneOrganizer::RemoveID(const std::string& id) {
  const auto last = FindLast(levels, id);
  if (last != levels.rend()) levels.erase(last.base() - 1);
}

void BuildSceneOrganizer::AddElement(const std::string& id) {
  const auto last = FindLast(levels, id);
  if (last != levels.rend()) levels.insert(last.base(), BuildSceneData(true, id));
}

int BuildSceneOrganizer::FindSerial(const std::string& id) const {
  const auto first = std::ranges::find(levels, id, &BuildSceneData::id);
  return first == levels.end() ? -1 : static_cast<int>(first - levels.begin()) + 1;
}

void BuildSceneOrganizer::OnCreate() {
  if (Instance) {
    // A duplicate leaves before `_awaitingStart` is set, so its `OnFirstFrame` loads nothing.
    Destroy();
    return;
  }
  Instance = this;
  object().MakePersistent();
  _awaitingStart = sequenceMode == SequenceMode::CSV;
  if (!_awaitingStart) LoadFromCSV();
}

void BuildSceneOrganizer::OnFirstFrame() {
  if (_awaitingStart) StartRoutine(LoadOnceAbValuesAreSettled());
}

Routine BuildSceneOrganizer::LoadOnceAbValuesAreSettled() {
  // A test panel in the same scene needs these frames to announce itself.
  co_await Frames(3);
  while (!ABManager::isDataFetchComplete() || TestABController::isAB_trialValueSetupPending()) {
    co_await NextFrame();
  }
  LoadFromCSV();
  // Cleared after the load, so the list is complete by the time `awaitingStart` turns false.
  _awaitingStart = false;
}
