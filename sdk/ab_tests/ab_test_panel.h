#pragma once

#include <functional>
#include <vector>

#include "platform/assets/template.h"
#include "sdk/ab_tests/ab_choice_row.h"
#include "sdk/ab_tests/ab_keep.h"

namespace KelvaneSDK {

/// The row of one of `ABMan`'s entries.
class TestABDataChangeUI final : public ABChoiceRow {
 public:
  /// An entry for which no value has been built has nothing to choose from.
  void Load(const ABKeep& keep);
};

/// The panel on which a tester forces the values of `ABMan`'s entries.
class TestABController final : public Component {
 public:
  Ref<SceneObject> root;
  Ref<Template> modulePrefab;  ///< One row.
  Ref<Transform> spawnRoot;
  Ref<Button> applyButton;
  std::vector<Ref<TestABDataChangeUI>> modules;

  /// Shows the panel with a row for each entry. Without rows it applies at once.
  void Init(std::function<void()> onTestApply, const std::vector<ABKeep>& keeps);

  /// Stores what is selected, hides the panel and calls `onTestApply`, once.
  void OnApply();

 private:
  std::function<void()> _onTestApply;
};

}  // namespace KelvaneSDK
