#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/engine/engine.h"
#include "tests/playtest/take.h"

namespace playtest {

/// A wait gave up, or something that a step needs is not on screen.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Starts the game on `engine` as it would start for a player stored at the scene `name`. A scene outside the
/// playing order is loaded by name; an empty name leaves the stored place as it is. Throws `BadInput`.
void StartGame(Engine& engine, const std::string& name);

/// How long the frames last. A share of them may be hitches, which `seed` picks.
struct Clock {
  float frameSeconds = 1 / 30.f;
  float hitchShare = 0;
  float hitchSeconds = 0;
  std::uint32_t seed = 1;
};

/// Performs takes on a running game, acting only through the pointer.
class Player {
 public:
  Player(Engine& engine, Clock clock) : _engine(engine), _clock(clock), _hitches(clock.seed) {}

  /// Throws `Stuck`.
  void Perform(const Take& take);

  std::string shotFolder;  ///< Shots are skipped while it is empty.
  /// His distance along his path, in metres, at the end of the first frame, also of those that a hitch is cut
  /// into, in which the handles are up.
  std::optional<float> standstill;

 private:
  void Do(const Pause& pause);
  void Do(const WaitFor& wait);
  void Do(const Tap& tap);
  void Do(const Drag& drag);
  void Do(const Click& click);
  void Do(const Shot& shot);

  void TapPixel(Vec2 pixel);
  /// Plays one frame as the window's loop would.
  void RunFrame();
  /// Plays frames until about `seconds` have passed.
  void RunFor(double seconds);
  int FramesIn(float seconds) const;

  Engine& _engine;
  Clock _clock;
  std::minstd_rand _hitches;
  double _played = 0;  ///< Seconds.
};

}  // namespace playtest
