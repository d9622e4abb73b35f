#pragma once

#include "content/start_up/sdk_resource.h"
#include "sdk/start_up/kelvane.h"
#include "tests/support/ui_test.h"

/// The fixture for tests of the modules as the game ships them, on its resource "KelvaneSDK".
class SdkResourceTest : public UiTest {
 protected:
  /// Restarts, and runs up to the frame in which the modules are started.
  void StartSdk() {
    application.entryPoints = {AddSdkResource, KelvaneSDK::Kelvane::InitialLoad};
    Restart();
    ASSERT_TRUE(RunUntil(KelvaneSDK::Kelvane::initialized));
  }
};
