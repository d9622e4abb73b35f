#pragma once

/// Who a navigation mesh is made for, and how finely. Lengths are metres.
struct NavMeshSettings {
  float agentRadius = 0.5f;  ///< The mesh keeps this far from walls and ledges.
  float agentHeight = 2;
  float stepHeight = 0.4f;
  float maxSlope = 45;  ///< Degrees.
  float cellSize = 0.125f;
  float cellHeight = 0.05f;
};
