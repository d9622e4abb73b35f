/*
 * Feeds the pointer to one `Gesture` per press and raises the swipe it settles on. The decided
 * gesture stays until release but reports ready only once, so holding on doesn't repeat the event.
 */
#include "toolkit/input/input_manager.h"

#include "platform/engine/device.h"
#include "platform/engine/input.h"

void InputManager::OnCreate() {
  instance = this;
  // Scales with the screen's width: 15 pixels at 900 become 18 at 1080.
  _confirmationPixCount = defPixCount / defWidth * Device::Current().screenSize.x;
}

void InputManager::OnFrame() {
  if (input::PointerPressed()) {
    _currentGesture.emplace(input::PointerPosition(), _confirmationPixCount);
  } else if (input::PointerReleased()) {
    _currentGesture.reset();
  }
  if (!_currentGesture || !_currentGesture->ProcessInputAndReturn_IsReady(input::PointerPosition())) return;

  switch (_currentGesture->type()) {
    case GestureType::SWIPE_UP: onSwipe.Raise(Dir::UP); break;
    case GestureType::SWIPE_DOWN: onSwipe.Raise(Dir::DOWN); break;
    case GestureType::SWIPE_LEFT: onSwipe.Raise(Dir::LEFT); break;
    case GestureType::SWIPE_RIGHT: onSwipe.Raise(Dir::RIGHT); break;
    // Reached when a press is held past the time limit without going far enough.
    default: console::Warning("UnrecognizedInput");
  }
}
