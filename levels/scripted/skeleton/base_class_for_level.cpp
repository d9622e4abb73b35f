/*
 * Ties a level script to the controller on its object by subscribing three virtual handlers at
 * creation and removing the same three at destruction.
 */
#include "levels/scripted/skeleton/base_class_for_level.h"

namespace ostaryn {

void BaseClassForLevel::OnCreate() {
  // An override of `OnCreate` must call this one, or `_controller` is never set.
  _controller = object().GetOrAdd<StuntmanBehaviourJumpTheTrain>();
  _controller->Subscribe(Moment::FirstSequence, this, &BaseClassForLevel::OnFirstSequence);
  _controller->Subscribe(Moment::SecondSequence, this, &BaseClassForLevel::OnSecondSequence);
  _controller->Subscribe(Moment::ThirdSequence, this, &BaseClassForLevel::OnThirdSequence);
}

void BaseClassForLevel::OnDestroy() {
  _controller->Unsubscribe(Moment::FirstSequence, this, &BaseClassForLevel::OnFirstSequence);
  _controller->Unsubscribe(Moment::SecondSequence, this, &BaseClassForLevel::OnSecondSequence);
  _controller->Unsubscribe(Moment::ThirdSequence, this, &BaseClassForLevel::OnThirdSequence);
}

}  // namespace ostaryn
