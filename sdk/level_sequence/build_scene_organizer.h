#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/text_asset.h"
#include "platform/scene/component.h"
#include "sdk/level_sequence/build_scene_data.h"
#include "sdk/level_sequence/level_data_container.h"

enum class SequenceMode {
  CSV,    ///< From the second table of `csvList`, once the AB values are fetched and no test panel is open.
  LOCAL,  ///< As the scene has set `levels`.
};

/// Holds the playing order of the levels, without the disabled ones. The first one outlives scene changes.
///
/// A table has a header and then one level a line: "x" if disabled, anything, "x" if a bonus level, and its
/// identifier. Shorter lines are skipped.
class BuildSceneOrganizer final : public Component, public ILevelDataContainer {
 public:
  static inline Ref<BuildSceneOrganizer> Instance;

  SequenceMode sequenceMode = SequenceMode::CSV;
  std::vector<Ref<TextAsset>> csvList;
  std::vector<BuildSceneData> levels;

  /// The row of a level, counted from 1 and wrapping around; it is valid until the list changes. Logs an
  /// error and gives null when there is none.
  static BuildSceneData* GetLevelData(int selectionNumber);
  int levelCount() const { return static_cast<int>(levels.size()); }

  /// True while the table has yet to be read.
  static bool awaitingStart() { return Instance && Instance->_awaitingStart; }

  /// Builds `levels` now, as `sequenceMode` says.
  void LoadFromCSV();
  /// All rows of one of `csvList`. Logs an error and gives nothing when that is not set.
  std::optional<std::vector<BuildSceneData>> DataFromCSV(int choice) const;

  /// "12" gives "Assets/Scenes/Level12.scene".
  static std::string IDtoPath(const std::string& number);
  /// The way back. Throws for a path without a level number.
  static int PathToID(const std::string& path);

  void RemoveID(const std::string& id) override;
  void AddElement(const std::string& id) override;
  int FindSerial(const std::string& id) const override;

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Routine LoadOnceAbValuesAreSettled();

  bool _awaitingStart = false;
};
