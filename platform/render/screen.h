#pragma once

#include <string>

#include "platform/render/draw_list.h"

/// The picture that the game makes at this moment, at the device's screen size.
namespace screen {

/// What would be drawn. This needs no graphics context. Without a camera only the screen's own flat pieces
/// show, against the sky.
DrawList Describe();

/// Draws the picture. Without a window, the first call makes a graphics context that needs no display;
/// it throws when there is no OpenGL ES 3.
Texture Capture();

/// Captures the picture to a file; false when that could not be written.
[[nodiscard]] bool SavePng(const std::string& path);

}  // namespace screen
