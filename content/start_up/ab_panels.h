#pragma once

#include "platform/assets/template.h"

// The testers' panels, each with its controller on its root and with room for five rows.

/// For the entries of `ABMan`; closed until `KelvaneSDK::TestABController::Init`.
Ref<Template> AbTestPanelTemplate();

/// For the variables of `ABManager`; it opens by itself.
Ref<Template> PlayerConfigPanelTemplate();
