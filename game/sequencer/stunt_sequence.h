#pragma once

#include "platform/cameras/virtual_camera.h"
#include "platform/engine/event.h"

namespace ostaryn {

/// One step of a stunt that a `StuntmanBehaviour` plays.
struct StuntSequence {
  bool IsEndSequenceInvoked = false;  ///< The step has ended.

  bool _enableTimeBlend = false;   ///< The action slows to a standstill as it starts, and resumes as it ends.
  float _durationForBlending = 1;  ///< Seconds of the slow-down; the speed-up takes half as long.
  bool _activateJoints = false;    ///< The limbs open for posing at the standstill.
  bool _deactivateJointsIfAny = false;  ///< Limbs that are open close as it starts.
  Ref<VirtualCamera> _virtualCameraOnBegin;
  Event<> _OnSequenceBeginEvent;
  Ref<VirtualCamera> _virtualCameraOnEnd;
  Event<> _OnSequenceEndEvent;

  bool IsTimeBlendingEnabled() const { return _enableTimeBlend; }
  float DurationForBlending() const { return _durationForBlending; }
  bool IsActivateJoints() const { return _activateJoints; }
  bool IsDeactivatingJointsIfAny() const { return _deactivateJointsIfAny; }
  Ref<VirtualCamera> VirtualCameraBegin() const { return _virtualCameraOnBegin; }
  const Event<>& OnSequenceBeginEvent() const { return _OnSequenceBeginEvent; }
  Ref<VirtualCamera> VirtualCameraEnd() const { return _virtualCameraOnEnd; }
  const Event<>& OnSequenceEndEvent() const { return _OnSequenceEndEvent; }

  /// Makes its end event mark it as ended, whoever raises that. The step must not move afterwards.
  void Initialize() {
    _OnSequenceEndEvent.Add([this] { IsEndSequenceInvoked = true; });
    Reset();
  }
  /// Lets it end once more.
  void Reset() { IsEndSequenceInvoked = false; }
};

}  // namespace ostaryn
