#pragma once

#include <functional>

#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/event.h"

/// One run of a game, from its start to its quit. Only one engine exists at a time.
///
/// It owns every object and all process-wide state, and it advances only when it is stepped.
class Engine {
 public:
  explicit Engine(Device device);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Quits, unless that has been done, and destroys everything.
  ~Engine();

  /// Calls the application's entry points and builds its first scene.
  void Start(Application application);

  /// A stretch of real time longer than this is played as if it were this long, so that the game goes on
  /// after a stall from where it was, in place of leaping ahead.
  static constexpr float kLongestStretch = 0.1f;
  /// Nothing moves further in one frame than it does at 30 frames a second.
  static constexpr float kLongestStep = 1 / 30.f;

  /// Plays `seconds` of real time, as a player's machine gives it: one frame, or several equal frames of
  /// `kLongestStep` at most, of which only the last is drawn. The window's loop and the test equipment both
  /// go through here, so that a hitch is taken alike in both. Test equipment may look on after each frame.
  void Play(float seconds, const std::function<void()>& afterEachFrame = nullptr);

  /// Runs one frame that covers `seconds` of real time.
  void Step(float seconds) { Step(seconds, true); }

  void SetFocused(bool hasFocus);
  void SetPaused(bool isPaused);
  /// Tells the components that the process ends. Only the first call counts.
  void Quit();

  /// Raised in every frame once the picture is final; whoever shows it draws here.
  Event<> drawing;

 private:
  void Step(float seconds, bool isDrawn);

  bool _hasQuit = false;
};
