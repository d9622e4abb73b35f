#pragma once

#include "platform/engine/application.h"

/// The whole game, for an engine to run: its scenes in playing order and its load-time entry points.
Application StuntGame();
