#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/scenes.h"
#include "tests/support/temporary_folder.h"

/// The fixture of all tests: it owns an engine, steps its frames, presses the pointer and reads the console.
///
/// The engine is running when a test begins, in the empty scene "first"; "second" is there to change to.
/// A console error that the test has not taken with `TakeErrors` fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Quits, and starts a new engine from `device` and `application` on the same data folder.
  void Restart();

  /// Runs `build` as a scene's builder is run: `OnCreate` comes only once everything is wired.
  void Build(const std::function<void()>& build);

  /// A new object with a `T`, whose fields `setUp` fills in before its `OnCreate`.
  template <class T, class SetUp = void (*)(T&)>
  Ref<T> Spawn(SetUp setUp = [](T&) {}) {
    Ref<T> component;
    Build([&] {
      component = SceneObject::Create("Object")->Add<T>();
      setUp(*component);
    });
    return component;
  }

  void RunFrames(int count = 1);
  /// Runs the number of frames that is nearest to `seconds`.
  void RunSeconds(float seconds);
  /// Runs frames until `condition` holds; false when `limit` seconds were not enough.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limit = 30);

  // Each of these runs the frames in which it shows. Positions are pixels from the bottom left.

  void Press(Vec2 position);
  void MovePointer(Vec2 position);
  void Release();
  void Tap(Vec2 position = {270, 480});
  void Drag(Vec2 from, Vec2 to);

  // Each of these gives the lines of its kind since it was last called.

  std::vector<std::string> TakeErrors() { return Take(console::Severity::Error); }
  std::vector<std::string> TakeWarnings() { return Take(console::Severity::Warning); }
  std::vector<std::string> TakeInfo() { return Take(console::Severity::Info); }
  /// How many of the lines not yet taken contain `text`.
  int CountLogged(std::string_view text) const;

  float frameSeconds = 0.02f;
  Device device;            ///< What the next `Restart` runs on; `Device::Current()` is the running one.
  Application application;  ///< What the next `Restart` runs.
  std::unique_ptr<Engine> engine;

 private:
  std::vector<std::string> Take(console::Severity severity);

  TemporaryFolder _dataFolder;
  std::vector<console::Line> _lines;
  Vec2 _pointer{};
};

using Lines = std::vector<std::string>;

/// For `EXPECT_TRUE`, with both points in the failure's message.
testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
