/*
 * Runs takes against the real game inside a test. `Open` replaces the fixture's engine and waits
 * for the start prompt, after which `Do` performs steps on whatever engine is current.
 */
#include "tests/playtest/level_test.h"

#include "content/stunt_game.h"
#include "platform/cameras/camera_director.h"

void LevelTest::Open(const std::string& name) {
  engine.reset();
  engine = std::make_unique<Engine>(device);
  playtest::StartGame(*engine, name);
  Do("wait start");
}

void LevelTest::Do(const playtest::Take& take) {
  // The clock and its player are new on each call, so the choice of hitches starts again from
  // `hitchSeed` every time.
  const playtest::Clock clock{.frameSeconds = frameSeconds,
                              .hitchShare = hitchShare,
                              .hitchSeconds = Engine::kLongestStretch,
                              .seed = hitchSeed};
  playtest::Player(*engine, clock).Perform(take);
}

void LevelTest::PlayToContinue(const std::string& file) {
  // The take is cut after its last click, so it must hold at least one. The level's name is what
  // stands before the first dot: "jump.pass" opens "jump".
  playtest::Take take = TakeOf(file);
  while (!std::holds_alternative<playtest::Click>(take.back().action)) take.pop_back();
  Open(file.substr(0, file.find('.')));
  Do(take);
}

std::vector<std::string> LevelTest::LevelNames() {
  std::vector<std::string> names;
  for (const SceneRecipe& recipe : StuntGame().scenes) names.push_back(recipe.name);
  // The first scene in the list is not a level.
  names.erase(names.begin());
  return names;
}

Ref<VirtualCamera> LevelTest::LiveCamera() {
  return scenes::Find<CameraDirector>()->LiveCamera();
}

bool LevelTest::IsTurning(const Transform& wheel) {
  const Quat before = wheel.LocalRotation();
  RunFrames(2);
  return wheel.LocalRotation() != before;
}
