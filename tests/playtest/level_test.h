#pragma once

#include "platform/animation/animator.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/scene/scenes.h"
#include "tests/playtest/player.h"
#include "tests/playtest/sights.h"
#include "tests/support/engine_test.h"

/// The fixture for tests of the real game: its start-up, its scenes and its takes.
class LevelTest : public EngineTest {
 protected:
  /// Starts a new engine, as a player stored at the scene `name` would, and waits for the start prompt.
  /// With no name it goes on from what is stored.
  void Open(const std::string& name = "");

  /// Performs steps, one a line, as they are written in a take.
  void Do(std::string_view steps) { Do(playtest::ParseTake(steps)); }
  void Do(const playtest::Take& take);

  /// The take `tests/takes/<file>`.
  static playtest::Take TakeOf(const std::string& file) { return playtest::ReadTake("tests/takes/" + file); }

  /// Opens the level of a take such as "jump.pass" and performs it up to and including its click on Continue.
  void PlayToContinue(const std::string& file);

  /// The names of the level scenes in playing order.
  static std::vector<std::string> LevelNames();

  /// `Do` plays frames of `frameSeconds`, and this share of them lasts 0.1 s, as on a busy machine.
  float hitchShare = 0;
  std::uint32_t hitchSeed = 1;  ///< Picks which frames are hitches.

  /// The virtual camera that the picture follows.
  static Ref<VirtualCamera> LiveCamera();
  /// Runs two frames, and tells whether `wheel` turned in them.
  bool IsTurning(const Transform& wheel);
};

/// The fixture for tests of one level's `Script`.
template <class Script>
class LevelScriptTest : public LevelTest {
 protected:
  static Script& Level() { return *scenes::Find<Script>(); }
  /// The animator beside the script.
  static Animator& Stuntman() { return *Level().object().template Get<Animator>(); }
};
