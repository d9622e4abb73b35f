#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/console.h"
#include "platform/locale/date_time.h"
#include "platform/math/vector.h"

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };
enum class OperatingSystem { Desktop, Android, IPhone };

/// Everything that the game knows of the machine it runs on. Tests set it; the window fills it in for real.
struct Device {
  /// The running engine's device. It may be changed while the game runs.
  static Device& Current();

  Vec2 screenSize{540, 960};  ///< Pixels.
  int targetFrameRate = 60;   ///< Frames a second that the window's loop aims at.
  OperatingSystem system = OperatingSystem::Desktop;
  std::string dataFolder;  ///< Where preferences and data files are kept.
  std::uint32_t randomSeed = 1;
  Culture culture;

  std::function<DateTime()> now = DateTime::OfSystem;  ///< The wall clock, in local time.
  std::function<Reachability()> reachability = [] { return Reachability::ViaLocalNetwork; };
  std::function<void(const std::string& url)> openLink = [](const std::string&) {};
  std::function<void()> vibrate = [] {};
  std::function<void(const console::Line&)> console = console::PrintToTerminal;
};
