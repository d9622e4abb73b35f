#pragma once

#include <optional>

#include "platform/engine/event.h"
#include "platform/scene/component.h"
#include "toolkit/input/gesture.h"

enum class Dir { UP, DOWN, LEFT, RIGHT };

/// Recognises at most one swipe in each press.
class InputManager final : public Component {
 public:
  static constexpr float defWidth = 900;     ///< The screen width that `defPixCount` is meant for.
  static inline Ref<InputManager> instance;  ///< The one created last.

  float defPixCount = 15;  ///< How far a swipe must go.
  Event<Dir> onSwipe;

  /// `defPixCount` on this screen.
  float confirmationPixCount() const { return _confirmationPixCount; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  float _confirmationPixCount = 0;
  std::optional<Gesture> _currentGesture;
};
