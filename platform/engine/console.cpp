#include "platform/engine/console.h"

#include <cstdio>
#include <mutex>

#include "platform/engine/device.h"

namespace console {

void Write(Severity severity, std::string text) {
  // Lines may come from any thread, and a sink need not be written for that.
  static std::mutex sinkLock;
  const std::scoped_lock lock(sinkLock);
  if (const auto& sink = Device::Current().console) sink({severity, std::move(text)});
}

void PrintToTerminal(const Line& line) {
  std::FILE* stream = line.severity == Severity::Info ? stdout : stderr;
  const char* prefix = line.severity == Severity::Error     ? "error: "
                       : line.severity == Severity::Warning ? "warning: "
                                                            : "";
  std::fprintf(stream, "%s%s\n", prefix, line.text.c_str());
  std::fflush(stream);
}

}  // namespace console
