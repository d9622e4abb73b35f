/*
 * Holds the choice that a tester makes for one AB test. `Offer` takes the choices and the two
 * callbacks, the buttons move the selection through `Step`, and only `OnApply` hands the selected
 * value to the store callback.
 */
#include "sdk/ab_tests/ab_choice_row.h"

#include <utility>

void ABChoiceRow::OnApply() {
  // Before `Offer` there are no choices and so no selection, which keeps an empty `_store` from
  // being called.
  if (_selectionIndex != kNone) _store(_choices.at(_selectionIndex).value);
}

void ABChoiceRow::SetDisplayText() {
  valueText->text = _selectionIndex == kNone ? "server was silent" : _choices.at(_selectionIndex).label;
}

void ABChoiceRow::Offer(const std::string& title, std::vector<Choice> choices,
                        const std::function<std::string()>& readStored,
                        std::function<void(const std::string&)> store) {
  _choices = std::move(choices);
  _store = std::move(store);
  _selectionIndex = kNone;
  for (int index = 0; index < std::ssize(_choices); ++index) {
    if (_choices[index].value == readStored()) _selectionIndex = index;
  }
  typeTitleText->text = title;
  SetDisplayText();

  // Cleared first, so that a row that is offered again does not step twice at one click.
  nextValueButton->onClick.Clear();
  nextValueButton->onClick.Add(this, &ABChoiceRow::OnNext);
  prevValueButton->onClick.Clear();
  prevValueButton->onClick.Add(this, &ABChoiceRow::OnPrev);
}

void ABChoiceRow::Step(int direction) {
  const int count = static_cast<int>(_choices.size());
  if (count == 0) return;
  // Adding `count` keeps the remainder from going negative: of 3 choices, a step back from 0 gives
  // (0 - 1 + 3) % 3 = 2.
  _selectionIndex = _selectionIndex == kNone ? 0 : (_selectionIndex + direction + count) % count;
  SetDisplayText();
}
