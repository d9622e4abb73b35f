#include "toolkit/input/input_manager.h"

#include "platform/engine/device.h"
#include "platform/engine/input.h"

void InputManager::OnCreate() {
  instance = this;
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
    case GestureType::SWIPE_UP: return onSwipe.Raise(Dir::UP);
    case GestureType::SWIPE_DOWN: return onSwipe.Raise(Dir::DOWN);
    case GestureType::SWIPE_LEFT: return onSwipe.Raise(Dir::LEFT);
    case GestureType::SWIPE_RIGHT: return onSwipe.Raise(Dir::RIGHT);
    default: return console::Warning("UnrecognizedInput");
  }
}
