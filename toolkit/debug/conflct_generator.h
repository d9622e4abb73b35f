#pragma once

#include "platform/scene/component.h"

/// A component that does nothing when it runs.
class ConflctGenerator final : public Component {};
