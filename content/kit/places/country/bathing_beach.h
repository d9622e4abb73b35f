#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// What lies on the line x = 0, as z coordinates.
struct BathingBeachLayout {
  float sandcastle;  ///< It is 0.9 m high.
  float duckboards;  ///< Where their soapy run begins.
  float showers;     ///< Where it ends; the sea is a little further on.
};

/// An old-fashioned resort, with striped huts and parasols.
void BathingBeach(Scene& scene, const BathingBeachLayout& layout);
Atmosphere SeasideSun();

}  // namespace kit::places
