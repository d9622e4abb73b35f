/*
 * Keeps a toggle's state, check mark and event in step; setting the same state again does nothing.
 */
#include "platform/ui/toggle.h"

#include <utility>

void Toggle::SetOn(bool isOn) {
  if (std::exchange(_isOn, isOn) == isOn) return;
  ShowState();
  onValueChanged.Raise(isOn);
}

void Toggle::ShowState() {
  if (checkMark) checkMark->SetActive(_isOn);
}
