#pragma once

namespace playtest {

/// How far the stuntman's carrier is along the level's path, in metres.
float DistanceAlongPath();

}  // namespace playtest
