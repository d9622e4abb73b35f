#include "levels/scripted/skeleton/base_class_for_level.h"

namespace ostaryn {

void BaseClassForLevel::OnCreate() {
  _stuntmanBehaviour = object().GetOrAdd<StuntmanBehaviourJumpTheTrain>();
  _stuntmanBehaviour->OnFirstSequenceEvent.Add(this, &BaseClassForLevel::OnFirstSequence);
  _stuntmanBehaviour->OnSecondSequenceEvent.Add(this, &BaseClassForLevel::OnSecondSequence);
  _stuntmanBehaviour->OnThirdSequenceEvent.Add(this, &BaseClassForLevel::OnThirdSequence);
}

void BaseClassForLevel::OnDestroy() {
  _stuntmanBehaviour->OnFirstSequenceEvent.Remove(this, &BaseClassForLevel::OnFirstSequence);
  _stuntmanBehaviour->OnSecondSequenceEvent.Remove(this, &BaseClassForLevel::OnSecondSequence);
  _stuntmanBehaviour->OnThirdSequenceEvent.Remove(this, &BaseClassForLevel::OnThirdSequence);
}

}  // namespace ostaryn
