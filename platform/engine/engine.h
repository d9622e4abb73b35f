#pragma once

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

  /// Runs one frame that covers `seconds` of real time.
  void Step(float seconds);

  void SetFocused(bool hasFocus);
  void SetPaused(bool isPaused);
  /// Tells the components that the process ends. Only the first call counts.
  void Quit();

  /// Raised in every frame once the picture is final; whoever shows it draws here.
  Event<> drawing;

 private:
  bool _hasQuit = false;
};
