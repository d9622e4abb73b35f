#pragma once

#include "platform/ui/control.h"
#include "tests/support/engine_test.h"

/// The fixture for tests that work an interface as a player does.
class UiTest : public EngineTest {
 protected:
  /// Taps where `control` shows, whether or not it can take the click.
  void Click(Ref<Control> control) { Tap(control->OnScreen().Center()); }
};
