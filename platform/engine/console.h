#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <utility>

/// The engine's log. Its lines go to the device's `console`, one at a time, from whichever thread writes
/// them.
namespace console {

enum class Severity { Info, Warning, Error };

struct Line {
  Severity severity;
  std::string text;
};

void Write(Severity severity, std::string text);

/// Prints information on standard output, and warnings and errors on standard error.
void PrintToTerminal(const Line& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `callback`. An exception ends it with a console error and a false result, and the game goes on.
template <class Callback>
bool Guarded(Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    Write(Severity::Error, error.what());
    return false;
  }
}

}  // namespace console
