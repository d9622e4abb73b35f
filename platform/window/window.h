#pragma once

#include <string>

#include "platform/engine/engine.h"

/// Opens a resizable window of the device's screen size, starts `application` on `engine` and runs it in real
/// time. Closing the window, SIGINT and SIGTERM quit the engine.
///
/// Returns the process's exit status: 0, or 1 after a line on standard error when there is no display or no
/// OpenGL ES 3. The application has not been started then.
int RunInWindow(Engine& engine, Application application, const std::string& title);
