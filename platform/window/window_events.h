#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

/// Passes what happens to the window on to the engine: pointer, touches, keys, focus and pause.
class WindowEvents {
 public:
  explicit WindowEvents(Engine& engine) : _engine(engine) {}

  /// `windowSize` is in the units of mouse events, which on a dense display are not pixels.
  void Handle(const SDL_Event& event, Vec2 windowSize);

  bool WantsToQuit() const { return _wantsToQuit; }

  /// True while the window is minimised or the app is in the background.
  bool IsPaused() const { return _isPaused; }

 private:
  void HandleMouse(const SDL_Event& event, Vec2 windowSize);
  void HandleTouch(const SDL_TouchFingerEvent& touch);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleWindowChange(int change);
  void SetFocused(bool hasFocus);
  void SetPaused(bool isPaused);

  /// The lowest number that was free when the finger came down.
  int FingerNumber(std::int64_t id);

  Engine& _engine;
  std::vector<std::int64_t> _fingerIds;  ///< By finger number.
  bool _isMouseDown = false;
  bool _hasFocus = true;
  bool _isPaused = false;
  bool _wantsToQuit = false;
};
