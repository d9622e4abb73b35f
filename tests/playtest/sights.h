#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/playtest/take.h"

// What can be seen of the running game.

namespace playtest {

bool IsFullyShown(Sight sight);

// Where a press takes each, in pixels, when it is on screen: the middle of a button or of a handle's ring,
// or the handle's badge where another ring covers its own.
std::optional<Vec2> HandleOnScreen(Taluvex::Limb limb);
std::optional<Vec2> ButtonOnScreen(std::string_view name);

/// A handle that is shown, in pixels on screen.
struct HandleSight {
  Taluvex::Limb limb;
  Vec2 ring;
  Vec2 tip;  ///< Of the limb.
};
std::vector<HandleSight> ShownHandles();

/// Each "complete" and "fail" that analytics has received, in order.
std::vector<std::string> Outcomes();

/// A fingerprint of every transform, exact to the bit.
std::string HashOfTransforms();

}  // namespace playtest
