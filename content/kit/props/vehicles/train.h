#pragma once

#include "platform/render/geometry/mesh_builder.h"

/// A toy steam railway. Everything stands on the ground and runs along z, and the train faces +z.
namespace kit::props {

inline constexpr float kTrainWidth = 2.1f;
inline constexpr float kCarriageHeight = 3;
inline constexpr float kCarLength = 5.6f;  ///< Of the locomotive and of each carriage, couplings included.

/// The locomotive's funnel, which is the highest part of the train and stands over its origin.
inline const shape::Box kFunnelBounds{.at = {0, 2.95f, 0}, .size = {0.8f, 1.2f, 0.8f}};

/// A locomotive and its carriages, which trail behind the origin. Its nose is 1.2 m ahead of it.
MeshBuilder Train(int carriages, Color paint = Rgb(0x1f9d6b), Color carriagePaint = Rgb(0xf2b632));

/// The boxes that such a train fills, but for its funnel.
std::vector<shape::Box> TrainBounds(int carriages);

/// Rails and sleepers on a bed of gravel 3 m wide, with their middle at the origin.
MeshBuilder Railway(float length);

}  // namespace kit::props
