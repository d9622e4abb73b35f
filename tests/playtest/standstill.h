#pragma once

// Where the stuntman stands when the player may pose him.

namespace playtest {

/// Whether any handle has begun to pop up.
bool AreHandlesAppearing();

/// How far his carrier is along the level's path, in metres.
float DistanceAlongPath();

}  // namespace playtest
