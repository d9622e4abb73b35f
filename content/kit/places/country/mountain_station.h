#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

inline constexpr float kPlatformHeight = 0.5f;
inline constexpr float kFootbridgeHeight = 2.62f;

/// What lies on the line x = 0, as z coordinates.
struct MountainStationLayout {
  float bridgeStart;
  float gapStart;
  float railway;
  float gapEnd;
  float bridgeEnd;
};

/// A halt among pines and peaks. Its railway runs along x, under a solid footbridge whose middle is missing.
void MountainStation(Scene& scene, const MountainStationLayout& layout);
Atmosphere MountainAir();

}  // namespace kit::places
