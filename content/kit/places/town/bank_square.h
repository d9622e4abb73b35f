#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A paved square in front of a bank. A road runs through it along x at `roadZ`, with a zebra crossing at x =
/// 0 and the moon over its -x end.
void BankSquare(Scene& scene, float roadZ);
Atmosphere CityNight();

}  // namespace kit::places
