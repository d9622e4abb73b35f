#pragma once

#include "platform/engine/engine_state.h"
#include "platform/engine/event.h"
#include "platform/render/geometry/mesh.h"

/// Lines and meshes, in world space, that scripts draw for developers. They go to whichever tool listens;
/// the game itself shows none of them.
struct DebugDraw {
  static DebugDraw& Current() { return EngineState<DebugDraw>(); }

  Event<Vec3, Vec3, Color> line;
  Event<const Mesh&, Color> filledMesh;
};
