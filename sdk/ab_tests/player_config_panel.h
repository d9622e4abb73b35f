#pragma once

#include <string>
#include <vector>

#include "sdk/ab_tests/ab_choice_row.h"

/// The row of one of `ABManager`'s variables.
class TestABDataChangeUI final : public ABChoiceRow {
 public:
  /// Without values it offers "0" and "1" as "disabled" and "enabled". Without titles the values show.
  void Load(const std::string& abkey, const std::vector<std::string>& values = {},
            const std::vector<std::string>& titles = {});
};

/// The panel on which a tester forces `ABManager`'s variables. It opens by itself on its second frame.
class TestABController final : public Component {
 public:
  Ref<SceneObject> root;  ///< Below this component's object, which stays active.
  Ref<Button> applyButton;
  std::vector<Ref<TestABDataChangeUI>> modules;  ///< Rows beyond the number of variables are hidden.

  /// True from the first frame of a panel with rows until it is applied.
  static bool& isAB_trialValueSetupPending();

  /// Gives each variable, in order, the next row.
  void LoadModules();
  /// Stores what is selected and hides the panel.
  void OnApply();

  void OnFirstFrame() override;

 private:
  Routine Open();
};
