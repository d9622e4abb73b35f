#pragma once

#include <vector>

#include "platform/cameras/virtual_camera.h"

/// Moves the `Camera` on its object to the virtual camera with the highest priority, blending smoothly when
/// another one takes the lead. On a tie the live camera stays.
class CameraDirector final : public Component {
 public:
  /// For the frame loop: lets every virtual camera track, and every director direct.
  static void DirectAll();

  /// The camera that is shown or being blended to.
  Ref<VirtualCamera> LiveCamera() const { return _takes.empty() ? nullptr : _takes.back().camera; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Take {
    float Share() const;

    Ref<VirtualCamera> camera;
    float seconds = 0;
  };

  void Direct(float seconds);
  Ref<VirtualCamera> Leader() const;
  void Show(const Shot& shot);

  std::vector<Take> _takes;  ///< Each fades in over those before it, so a blend can be interrupted.
};
