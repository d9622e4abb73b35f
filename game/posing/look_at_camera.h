#pragma once

#include "platform/render/camera.h"

namespace Taluvex {

/// Keeps its object's forward axis turned to the main camera.
class LookAtCamera final : public Component {
 public:
  void OnFirstFrame() override { cam = Camera::Main(); }
  void OnLateFrame() override { transform().LookAt(cam->transform().Position()); }

 private:
  Ref<Camera> cam;
};

}  // namespace Taluvex
