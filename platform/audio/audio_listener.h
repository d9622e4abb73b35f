#pragma once

#include "platform/scene/component.h"

/// Marks the object that stands for the player's ears. Sounds have no place in the world, so it has no
/// settings and where it is makes no difference.
class AudioListener final : public Component {};
