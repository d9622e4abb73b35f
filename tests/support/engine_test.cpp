/*
 * Runs an engine for the length of one test and turns the fixture's helpers into input and stepped
 * frames. Pointer helpers send an input and then step, so a press and its release fall in
 * different frames. Console lines gather in one list, from which Take removes those of one
 * severity, and whatever errors remain at the end become failures.
 */
#include "tests/support/engine_test.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/input.h"
#include "platform/math/scalar.h"
#include "platform/scene/world.h"

EngineTest::EngineTest() {
  device.dataFolder = _dataFolder.Path();
  device.console = [this](const console::Line& line) { _lines.push_back(line); };
  application.scenes = {{"first"}, {"second"}};
  Restart();
}

EngineTest::~EngineTest() {
  // The engine must go first: its shutdown may still log, and its console callback writes to
  // _lines, which is destroyed before the engine member would be.
  engine.reset();
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected console error: " << error;
}

void EngineTest::Restart() {
  // Without this, the assignment below would build the new engine while the old one was still
  // alive on the same data folder.
  engine.reset();
  engine = std::make_unique<Engine>(device);
  engine->Start(application);
}

void EngineTest::Build(const std::function<void()>& build) {
  EngineState<World>().Build(build);
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) engine->Step(frameSeconds);
}

void EngineTest::RunSeconds(float seconds) {
  // A float quotient can fall just short of a whole number, so it is rounded before the
  // conversion. At the default step, 1 second is 50 frames.
  RunFrames(ToInt(std::round(seconds / frameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limit) {
  // The condition is tested before the first frame, so one that already holds costs no frames, and
  // once more after the last.
  for (float waited = 0; !condition(); waited += frameSeconds) {
    if (waited >= limit) return false;
    RunFrames();
  }
  return true;
}

void EngineTest::Press(Vec2 position) {
  input::SendPress(_pointer = position);
  RunFrames();
}

void EngineTest::MovePointer(Vec2 position) {
  input::SendMove(_pointer = position);
  RunFrames();
}

void EngineTest::Release() {
  input::SendRelease(_pointer);
  RunFrames();
}

void EngineTest::Tap(Vec2 position) {
  Press(position);
  Release();
}

void EngineTest::Drag(Vec2 from, Vec2 to) {
  constexpr int kMoves = 5;
  Press(from);
  // From {0, 0} to {9, 9} the pointer visits 1.8, 3.6, 5.4, 7.2 and 9 on both axes, so a drag
  // takes 7 frames with its press and release.
  for (int move = 1; move <= kMoves; ++move) MovePointer(Lerp(from, to, static_cast<float>(move) / kMoves));
  Release();
}

int EngineTest::CountLogged(std::string_view text) const {
  return std::ranges::count_if(_lines,
                               [&](const auto& line) { return line.text.find(text) != std::string::npos; });
}

std::vector<std::string> EngineTest::Take(console::Severity severity) {
  std::vector<std::string> taken;
  for (const console::Line& line : _lines) {
    if (line.severity == severity) taken.push_back(line.text);
  }
  std::erase_if(_lines, [&](const console::Line& line) { return line.severity == severity; });
  return taken;
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                    actual.y, actual.z, tolerance, expected.x, expected.y,
                                                    expected.z);
}
