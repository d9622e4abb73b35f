/*
 * Turns SDL events into the engine's input, focus and pause calls. `Handle` picks a handler by the
 * event's type, and the pointer handlers convert positions to the game's screen before they send
 * them. What is kept between events is whether the left button is down, which finger has which
 * number, and the last focus and pause, so that a state announced twice reaches the engine once. A
 * wish to quit is only recorded, for the loop to read.
 */
#include "platform/window/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/engine/input.h"

namespace {

// Marks a place in `_fingerIds` whose finger has been lifted, so that its number can be given out
// again.
constexpr std::int64_t kNoFinger = std::numeric_limits<std::int64_t>::min();

/// From shares of the window, counted from its top left.
Vec2 ToScreen(Vec2 share) {
  // The window counts y downwards and the game upwards. On a screen of 800 by 600, the share
  // (0.25, 0.25) becomes (200, 450).
  return Vec2(share.x, 1 - share.y) * Device::Current().screenSize;
}

}  // namespace

void WindowEvents::Handle(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    // At least 1 each way, because `HandleMouse` divides by the size and a window can report 0.
    case SDL_MOUSEMOTION: return HandleMouse(event, glm::max(windowSize, 1.f));
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return HandleTouch(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
    case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
    case SDL_APP_TERMINATING:
    case SDL_QUIT: _wantsToQuit = true;
  }
}

void WindowEvents::HandleMouse(const SDL_Event& event, Vec2 windowSize) {
  // SDL repeats the first finger as a mouse, which must not count twice.
  if (event.type == SDL_MOUSEMOTION) {
    const Vec2 position = ToScreen(Vec2(event.motion.x, event.motion.y) / windowSize);
    // Movement without the button held is dropped. That includes a drag cut short by a loss of
    // focus, which clears `_isMouseDown`.
    if (_isMouseDown && event.motion.which != SDL_TOUCH_MOUSEID) input::SendMove(position);
  } else if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
    _isMouseDown = event.type == SDL_MOUSEBUTTONDOWN;
    const Vec2 position = ToScreen(Vec2(event.button.x, event.button.y) / windowSize);
    _isMouseDown ? input::SendPress(position) : input::SendRelease(position);
  }
}

void WindowEvents::HandleTouch(const SDL_TouchFingerEvent& touch) {
  // The reverse of the repeat in `HandleMouse`: SDL can also present the mouse as a finger, and
  // that press has already been sent as a mouse press.
  if (touch.touchId == SDL_MOUSE_TOUCHID) return;
  const int finger = FingerNumber(touch.fingerId);
  const Vec2 position = ToScreen({touch.x, touch.y});
  if (touch.type == SDL_FINGERDOWN) {
    input::SendPress(position, finger);
  } else if (touch.type == SDL_FINGERMOTION) {
    input::SendMove(position, finger);
  } else {
    input::SendRelease(position, finger);
    // Only after the release has been sent does the number become free. The list keeps its length,
    // so the other fingers keep their numbers: when finger 0 lifts while 1 is down, 1 stays 1 and
    // the next finger gets 0.
    _fingerIds[finger] = kNoFinger;
  }
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& key) {
  // A held key sends repeated presses, of which the game gets only the first.
  if (key.repeat) return;
  std::string name = SDL_GetKeyName(key.keysym.sym);
  SDL_strlwr(name.data());
  input::SendKey(std::move(name), key.type == SDL_KEYDOWN);
}

void WindowEvents::HandleWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
  }
}

void WindowEvents::SetFocused(bool hasFocus) {
  // Stores the new state and compares the old one in a single step.
  if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
  // The release will go to another window, and a drag must not wait for it for ever.
  if (!hasFocus && std::exchange(_isMouseDown, false)) input::SendCancel();
  _engine.SetFocused(hasFocus);
}

void WindowEvents::SetPaused(bool isPaused) {
  // Maximising a window that was not paused also arrives here, and ends without a call to the
  // engine.
  if (std::exchange(_isPaused, isPaused) != isPaused) _engine.SetPaused(isPaused);
}

int WindowEvents::FingerNumber(std::int64_t id) {
  auto place = std::ranges::find(_fingerIds, id);
  if (place == _fingerIds.end()) place = std::ranges::find(_fingerIds, kNoFinger);
  // The search ended at the end of the list, so this appends. The returned iterator replaces
  // `place`, which the growth of the vector may have made invalid.
  if (place == _fingerIds.end()) place = _fingerIds.insert(place, id);
  *place = id;
  return static_cast<int>(place - _fingerIds.begin());
}
