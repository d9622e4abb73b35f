#pragma once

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

/// Performs takes on a running game with a fixed clock, acting only through the pointer.
class Player {
 public:
  Player(Engine& engine, float frameSeconds) : _engine(engine), _frameSeconds(frameSeconds) {}

  /// Throws `Stuck`.
  void Perform(const Take& take);

  std::string shotFolder;  ///< Shots are skipped while it is empty.

 private:
  void Do(const Pause& pause);
  void Do(const WaitFor& wait);
  void Do(const Tap& tap);
  void Do(const Drag& drag);
  void Do(const Click& click);
  void Do(const Shot& shot);

  void TapPixel(Vec2 pixel);
  void RunFrame() { _engine.Step(_frameSeconds); }
  int FramesIn(float seconds) const;

  Engine& _engine;
  float _frameSeconds;
};

}  // namespace playtest
