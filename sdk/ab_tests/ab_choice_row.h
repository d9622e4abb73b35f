#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/text.h"

/// A row of a test panel, of either generation: a tester steps through the values of one AB test.
class ABChoiceRow : public Component {
 public:
  Ref<Text> typeTitleText;
  Ref<Text> valueText;
  Ref<Button> nextValueButton;
  Ref<Button> prevValueButton;

  bool IsLoaded() const { return bool(_store); }

  // Both wrap around, and begin at the first value when none is selected.

  void OnNext() { Step(1); }
  void OnPrev() { Step(-1); }

  /// Stores the selected value, if there is one.
  void OnApply();
  /// Shows the selected value's label, or that there is none.
  void SetDisplayText();

 protected:
  struct Choice {
    std::string value;
    std::string label;
  };

  /// Selects the last of `choices` that has the stored value, which `readStored` gives once for each of them.
  /// `store` is what applying calls.
  void Offer(const std::string& title, std::vector<Choice> choices,
             const std::function<std::string()>& readStored, std::function<void(const std::string&)> store);

 private:
  static constexpr int kNone = -1;

  void Step(int direction);

  std::vector<Choice> _choices;
  int _selectionIndex = kNone;
  std::function<void(const std::string&)> _store;
};
