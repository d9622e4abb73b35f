#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/playtest/take.h"

// What can be seen of the running game.

namespace playtest {

bool IsFullyShown(Sight sight);

// The middle of each in pixels, when it is on screen.
std::optional<Vec2> HandleOnScreen(Taluvex::Limb limb);

/// A handle that is shown, in pixels on screen.
struct HandleSight {
  Taluvex::Limb limb;
  Vec2 ring;
  Vec2 tip;  ///< Of the limb.
};
std::vector<HandleSight> ShownHandles();
std::optional<Vec2> ButtonOnScreen(std::string_view name);

/// Each "complete" and "fail" that analytics has received, in order.
std::vector<std::string> Outcomes();

/// A fingerprint of every transform, exact to the bit.
std::string HashOfTransforms();

}  // namespace playtest
