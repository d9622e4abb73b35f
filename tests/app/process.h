#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "tests/support/temporary_folder.h"

/// A shell command that runs beside the test, and is ended with this object if it is still running.
class Process {
 public:
  explicit Process(const std::string& command);
  ~Process();

  /// All that it has printed so far, on both streams.
  std::string Output() const;
  bool HasPrinted(const std::string& text) const { return Output().find(text) != std::string::npos; }

  /// Each gives the exit status, or -1 when a signal killed it.
  int Wait();
  int Terminate();

 private:
  TemporaryFolder _folder;
  pid_t _id = 0;
};

/// The path of a program that is built beside the tests.
std::string BuiltProgram(const std::string& name);

/// Calls `attempt` until it holds; false when that has not happened within three minutes.
[[nodiscard]] bool Eventually(const std::function<bool()>& attempt);
