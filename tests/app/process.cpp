/*
 * Runs a shell command with both streams going to a file, which can be read while the command is
 * still running. `_id` is the child's until it is waited for, then 0.
 */
#include "tests/app/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/storage/files.h"

Process::Process(const std::string& command) {
  files::Write(_folder.Path() + "/output", "");
  // `exec` puts the command in the shell's place, so that `_id` is the program's own and `SIGTERM`
  // reaches it.
  std::string line = "exec " + command + " >>'" + _folder.Path() + "/output' 2>&1";
  std::string shell = "sh";
  std::string flag = "-c";
  char* const arguments[]{shell.data(), flag.data(), line.data(), nullptr};
  if (const int error = posix_spawnp(&_id, "sh", nullptr, nullptr, arguments, environ)) {
    throw std::system_error(error, std::generic_category(), command);
  }
}

Process::~Process() {
  // After a wait `_id` is 0, and `kill` with 0 would signal the test's whole process group.
  if (_id != 0) Terminate();
}

std::string Process::Output() const {
  return files::Read(_folder.Path() + "/output");
}

int Process::Wait() {
  int status = 0;
  waitpid(std::exchange(_id, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Terminate() {
  kill(_id, SIGTERM);
  return Wait();
}

std::string BuiltProgram(const std::string& name) {
  return "'" + (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string() + "'";
}

bool Eventually(const std::function<bool()>& attempt) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 3min;
  while (!attempt()) {
    // Tested after a failed attempt, so there is at least one attempt.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(100ms);
  }
  return true;
}
