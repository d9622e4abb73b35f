#pragma once

#include <optional>

/// Whether the window waits for the display before it shows a frame. It is one of the engine's states.
struct VerticalSync {
  /// The refreshes that each frame waits for; 0 is none. Unless it is set, the graphics driver decides.
  std::optional<int> count;
};
