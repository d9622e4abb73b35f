#pragma once

#include "levels/scripted/skeleton/stuntman_behaviour_jump_the_train.h"

namespace ostaryn {

/// The base of a level script that leaves the stunt to the controller on the same object, which it adds if
/// need be, and only answers that controller's three events.
class BaseClassForLevel : public Component {
 public:
  void OnCreate() override;
  void OnDestroy() override;

 protected:
  virtual void OnFirstSequence() = 0;
  virtual void OnSecondSequence() = 0;
  virtual void OnThirdSequence() = 0;

  /// The controller, from creation on.
  StuntmanBehaviourJumpTheTrain& _stuntmanBehaviour() const { return *_controller; }

 private:
  using Moment = StuntmanBehaviourJumpTheTrain::Moment;

  Ref<StuntmanBehaviourJumpTheTrain> _controller;
};

}  // namespace ostaryn
