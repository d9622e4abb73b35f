#pragma once

#include <optional>
#include <vector>

#include "platform/engine/event.h"
#include "platform/scene/component.h"

namespace kit {

/// A gate across the stuntman's path, which his carrier sets off once by crossing it while the gate is
/// enabled. What the gate sets off counts from the moment of the crossing, wherever in the frame that fell,
/// so no clock can make it late.
class Cue final : public Component {
 public:
  /// Half the gate's width and height, in metres.
  static constexpr float kHalfSize = 1.5f;

  Event<> reached;

 private:
  friend class CueProbe;

  /// Raises `reached` if the move from `from` to `to`, the carrier's in this frame, crosses the gate
  /// forwards.
  void Check(Vec3 from, Vec3 to);

  bool _isPassed = false;
};

/// Tells the cues where the carrier that it rides on has gone in each frame. It stops when it is deactivated.
class CueProbe final : public Component {
 public:
  std::vector<Ref<Cue>> cues;

  /// After everything that moves the carrier.
  void OnLateFrame() override;

 private:
  std::optional<Vec3> _last;
};

}  // namespace kit
