#pragma once

#include "platform/assets/template.h"

/// The consent dialog, closed, with a `GDPRFlowController` on its root. It has room for three partner links.
Ref<Template> ConsentDialogTemplate();
