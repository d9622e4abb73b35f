#pragma once

#include "platform/math/vector.h"

/// Random numbers, drawn from one stream that starts at the device's seed.
namespace rng {

/// A number from 0 to 1.
float Value();

/// A number from `min` to `max`.
float Range(float min, float max);

/// A whole number from `min` up to but not including `end`; `min` when that range is empty.
int Integer(int min, int end);

Vec3 InsideUnitSphere();

}  // namespace rng
