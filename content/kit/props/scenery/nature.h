#pragma once

#include "content/kit/palette.h"
#include "platform/render/geometry/mesh_builder.h"

/// Models to dress a set with. Each stands on its origin and faces +z unless it says otherwise; place them
/// with `MeshBuilder::Add`, so that a whole backdrop is one mesh.
namespace kit::props {

/// 4.5 m tall, with a round crown.
MeshBuilder Tree(Color leaves = palette::kLeafGreen);
/// 5 m tall.
MeshBuilder Pine();
/// 1 m tall.
MeshBuilder Bush(Color leaves = palette::kLeafGreen);
/// 1 m across.
MeshBuilder Rock(Color color = Rgb(0x9aa0a8));
/// A desert cactus with two arms, 3 m tall.
MeshBuilder Saguaro();

/// 48 m across and 22 m tall, with a cap of snow.
MeshBuilder Mountain();

/// Three blades of grass, 0.25 m tall.
MeshBuilder Tuft(Color color);
/// A flat flower head, 0.25 m across.
MeshBuilder Daisy(Color petals = kWhite);
/// A stone 0.2 m across.
MeshBuilder Pebble(Color color);

/// Hills all around, some 70 m from the origin.
MeshBuilder Hills(Color color);

}  // namespace kit::props
