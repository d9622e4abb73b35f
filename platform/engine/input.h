#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/math/vector.h"

/// What the player's fingers and keys do in this frame. Positions are pixels from the bottom left.
namespace input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};  ///< The movement since the last frame.
};

/// The fingers on the screen, oldest first. The mouse is finger 0 while its button is held.
std::span<const Touch> Touches();

// The primary pointer is the finger that came down on an empty screen.

bool PointerPressed();   ///< It went down in this frame.
bool PointerHeld();      ///< It is down, the frame of the press included.
bool PointerReleased();  ///< It went up in this frame.
Vec2 PointerPosition();  ///< Where it is, or last was.

/// Keys go by their lower-case names: "a", "space", "f1", "left".
bool KeyPressed(std::string_view key);
bool KeyHeld(std::string_view key);

// For whatever stands in for the player: the window, a test or the playtest driver. What is sent shows from
// the next frame on. Every press and every release gets a frame of its own, so no quick tap or flick is lost.

void SendPress(Vec2 position, int finger = 0);
void SendMove(Vec2 position, int finger = 0);
void SendRelease(Vec2 position, int finger = 0);
void SendCancel(int finger = 0);
void SendKey(std::string key, bool isDown);

/// For the frame loop: takes in what was sent since the last frame.
void BeginFrame();

}  // namespace input
