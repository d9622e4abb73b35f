#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/stunt/rig.h"

/// The test equipment that plays the game as a player would: by looking at the screen and using the pointer.
namespace playtest {

enum class Sight { Start, Handles, Continue, Panel };

struct Pause {
  float seconds;
};
struct WaitFor {
  Sight sight;
};
struct Tap {
  Vec2 at{0.5f};  ///< Shares of the screen from its bottom left.
};
struct Drag {
  Taluvex::Limb limb;
  Vec2 by;  ///< Screen heights, y up.
};
struct Click {
  std::string button;  ///< The name of its object.
};
struct Shot {
  std::string name;
};

struct Step {
  std::variant<Pause, WaitFor, Tap, Drag, Click, Shot> action;
  std::string text;  ///< As it was written, for messages.
};

/// What a player does, step by step.
using Take = std::vector<Step>;

/// A take that cannot be read, or a wrong argument.
struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One step a line; `#` starts a comment. Throws `BadInput`.
Take ParseTake(std::string_view text);
Take ReadTake(const std::string& path);

/// The word by which a take names `limb`.
std::string_view NameOf(Taluvex::Limb limb);

/// All of `word` as a finite number. Throws `BadInput`.
float ParseNumber(std::string_view word);

}  // namespace playtest
