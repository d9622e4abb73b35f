#pragma once

#include <vector>

#include "platform/physics/rigidbody.h"
#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// The garden of a rest home. A walk runs along z from the house to a wall whose near face is at `wallZ`.
/// Gives the loose stones with which that wall bars the walk; they are held until they are let go.
std::vector<Ref<Rigidbody>> WalledGarden(Scene& scene, float wallZ);
Atmosphere GardenDay();

}  // namespace kit::places
