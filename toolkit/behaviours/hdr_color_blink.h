#pragma once

#include <vector>

#include "platform/render/drawables/mesh_renderer.h"

/// Makes meshes glow, fading evenly from one colour to another and back.
class HDRColorBlink final : public Component {
 public:
  std::vector<Ref<MeshRenderer>> renderers;
  Color highColor;   ///< At the start of each period.
  Color lowColor;    ///< At its middle.
  float period = 2;  ///< Seconds.

  void OnFrame() override;
};
