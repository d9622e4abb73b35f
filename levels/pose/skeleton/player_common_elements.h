#pragma once

#include <string_view>

#include "game/stunt/rig.h"

namespace Taluvex {

/// The rig of a pose level's stuntman, or of a co-actor who can fall. Its `hitBoxs` hold all five handles,
/// in the order of `Limb`.
class PlayerCommonElements final : public Component, public Rig {
 public:
  // The names of the animator parameters and states that the pose levels share.
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view RUN = "run";
  static constexpr std::string_view INTERACTION = "interact";
  static constexpr std::string_view CELEBRATE = "celebrate";
  static constexpr std::string_view KICK_LEFT = "kick_left";
  static constexpr std::string_view KICK_RIGHT = "kick_right";
  static constexpr std::string_view BACK_RUN = "back_run";
  static constexpr std::string_view FAIL = "fail";
  static constexpr std::string_view BLEND = "blend";
};

}  // namespace Taluvex
