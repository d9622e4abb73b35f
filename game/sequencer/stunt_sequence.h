#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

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

  /// Makes its end event mark it as ended, whoever raises that. The step must not move afterwards, which
  /// `StuntSteps` sees to.
  void Initialize() {
    _OnSequenceEndEvent.Add([this] { IsEndSequenceInvoked = true; });
    Reset();
  }
  /// Lets it end once more.
  void Reset() { IsEndSequenceInvoked = false; }
};

/// The steps of a stunt, in order. The list is set whole, and may be replaced until `Initialize`; from then
/// on each step's end event points back at its step, so the steps stay where they are.
class StuntSteps {
 public:
  StuntSteps() = default;
  StuntSteps(const StuntSteps&) = delete;
  StuntSteps& operator=(const StuntSteps&) = delete;

  /// Throws once the steps are initialized.
  StuntSteps& operator=(std::vector<StuntSequence> steps) {
    if (_isInitialized) throw std::logic_error("The steps of a stunt cannot be replaced once it has begun");
    _steps = std::move(steps);
    return *this;
  }

  /// Initializes every step, in order, and fixes the list.
  void Initialize() {
    for (StuntSequence& step : _steps) step.Initialize();
    _isInitialized = true;
  }

  std::size_t size() const { return _steps.size(); }
  StuntSequence& at(std::size_t index) { return _steps.at(index); }
  const StuntSequence& at(std::size_t index) const { return _steps.at(index); }
  StuntSequence& operator[](std::size_t index) { return at(index); }
  auto begin() const { return _steps.begin(); }
  auto end() const { return _steps.end(); }

 private:
  std::vector<StuntSequence> _steps;
  bool _isInitialized = false;
};

}  // namespace ostaryn
