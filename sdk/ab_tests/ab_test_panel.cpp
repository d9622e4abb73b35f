/*
 * Builds a panel with one row for each entry and stores the choices when the tester applies them.
 * `Init` creates the rows and `Load` ties each to its entry's stored value; `OnApply` then writes,
 * hides the panel and lets the caller go on.
 */
#include "sdk/ab_tests/ab_test_panel.h"

#include <utility>

namespace KelvaneSDK {

void TestABDataChangeUI::Load(const ABKeep& keep) {
  std::vector<Choice> choices;
  // Without `hardAB` the list stays empty. The row then neither reads nor stores, so the callbacks
  // below never use the null pointer.
  if (keep.hardAB) {
    for (const auto& [value, significance] : keep.displayDefinitions) {
      choices.push_back({value, significance.empty() ? value : significance});
    }
  }
  const std::shared_ptr<HardAB> entry = keep.hardAB;
  Offer(
      keep.title, std::move(choices),
      [entry] {
        std::string stored;
        entry->GetValue(stored);
        return stored;
      },
      [entry](const std::string& value) { entry->ForceSetValue(value); });
}

void TestABController::Init(std::function<void()> onTestApply, const std::vector<ABKeep>& keeps) {
  _onTestApply = std::move(onTestApply);
  root->SetActive(true);
  for (const ABKeep& keep : keeps) {
    const Ref<SceneObject> row = modulePrefab->Instantiate(spawnRoot);
    row->transform().SetLocalScale(1);
    modules.emplace_back(row->Get<TestABDataChangeUI>())->Load(keep);
  }
  applyButton->onClick.Add(this, &TestABController::OnApply);
  if (modules.empty()) OnApply();
}

void TestABController::OnApply() {
  for (const Ref<TestABDataChangeUI>& row : modules) row->OnApply();
  root->SetActive(false);
  // The member is emptied before the callback runs, so that applying again, even from within the
  // callback, does not call it twice.
  if (_onTestApply) std::exchange(_onTestApply, {})();
}

}  // namespace KelvaneSDK
