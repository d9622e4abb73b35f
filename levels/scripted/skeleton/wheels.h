#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

namespace Taluvex {

/// The wheels of a level's vehicles. Their axles lie along their local x axes.
using Wheels = std::vector<Ref<Transform>>;

/// The identifier of every tween that turns a wheel.
inline constexpr std::string_view kWheelTweenId = "wheelTween";

/// Sets the wheels rolling forward, until every tween is ended. Empty entries are skipped.
void SpinWheels(const Wheels& wheels);

/// Repeats one turn of a wheel evenly and for ever, as a wheel's tween.
void KeepTurning(Tween turn);

/// Sets how fast all the wheels of the scene turn, from 1 at full pace to 0 at a standstill.
void SetWheelPace(float pace);

}  // namespace Taluvex
