#pragma once

namespace quorin::gameplay {

/// Seconds between the steps of the framework's routines. Each step counts as this much, even when a slow
/// frame has made it longer.
inline constexpr float kTick = 0.0167f;

}  // namespace quorin::gameplay
