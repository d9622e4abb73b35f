/*
 * Opens a panel on which a tester chooses values for the fields of `PlayerConfig`, and stores them
 * on apply. `OnFirstFrame` hides the panel and starts `Open`, which waits a frame, shows it, loads
 * the rows and drops those that got no field. A pending flag in the engine's state is raised when
 * `Open` starts and lowered by `OnApply`, so other code can tell when the choice has been made.
 */
#include "sdk/ab_tests/player_config_panel.h"

#include "platform/routine/routine.h"
#include "sdk/ab_tests/ab_manager.h"

namespace {

void LoadRow(TestABDataChangeUI& row, const std::string& field) {
  if (field == "example1_valuesonly") {
    row.Load(field, {"0", "1", "2"});
  } else if (field == "example2_value_and_title") {
    // Titles belong to values by position: "1" shows as "peeler".
    row.Load(field, {"0", "1", "2"}, {"knife", "peeler", "lightsaber"});
  } else {
    row.Load(field);
  }
}

}  // namespace

void TestABDataChangeUI::Load(const std::string& abkey, const std::vector<std::string>& values,
                              const std::vector<std::string>& titles) {
  if (values.empty()) {
    // This second call has values, so it does not come back here.
    Load(abkey, {"0", "1"}, {"disabled", "enabled"});
    return;
  }

  std::vector<Choice> choices;
  for (std::size_t index = 0; index < values.size(); ++index) {
    // When there are titles, there must be at least as many as values, or `at` throws.
    choices.push_back({values[index], titles.empty() ? values[index] : titles.at(index)});
  }
  // The callbacks share ownership of the entry, which therefore outlives a rebuild of the table by
  // `Init`.
  const auto entry = ABManager::GetABAccess(abkey);
  Offer(
      entry->GetID(), std::move(choices), [entry] { return entry->GetValue(); },
      [entry](const std::string& value) { entry->ForceSetValue(value); });
}

bool& TestABController::isAB_trialValueSetupPending() {
  struct Setup {
    bool isPending = false;
  };
  return EngineState<Setup>().isPending;
}

void TestABController::LoadModules() {
  std::size_t next = 0;
  reflection::ForEachMember<ABManager::PlayerConfig>([&](std::string_view field, auto) {
    // Fields left over when the rows run out are not shown: with 2 rows, the third field gets
    // none.
    if (next < modules.size()) LoadRow(*modules[next++], std::string(field));
  });
}

void TestABController::OnApply() {
  for (const Ref<TestABDataChangeUI>& row : modules) row->OnApply();
  root->SetActive(false);
  isAB_trialValueSetupPending() = false;
}

void TestABController::OnFirstFrame() {
  root->SetActive(false);
  if (!modules.empty()) StartRoutine(Open());
}

Routine TestABController::Open() {
  // Raised before the wait, so that the flag already holds while the panel is still hidden.
  isAB_trialValueSetupPending() = true;
  co_await NextFrame();

  root->SetActive(true);
  LoadModules();
  applyButton->onClick.Add(this, &TestABController::OnApply);
  for (const Ref<TestABDataChangeUI>& row : modules) {
    // Hidden before the rows are erased below, while `modules` still refers to them.
    if (!row->IsLoaded()) row->object().SetActive(false);
  }
  std::erase_if(modules, [](const Ref<TestABDataChangeUI>& row) { return !row->IsLoaded(); });
  if (modules.empty()) OnApply();
}
