/*
 * Connects a level script to its sequencer: OnEnable adds four handlers and OnDisable removes the
 * same four, so the two lists must stay in step. The handlers are virtual, so each call reaches
 * the derived level's own version.
 */
#include "game/sequencer/base_class_for_stuntman_level.h"

namespace ostaryn {

void BaseClassForStuntmanLevel::OnEnable() {
  // An assigned reference is kept; one that is found here also serves OnDisable.
  if (!StuntmanBehaviourReference) StuntmanBehaviourReference = object().Get<StuntmanBehaviour>();
  StuntmanBehaviour& sequencer = *StuntmanBehaviourReference;
  sequencer.OnSequenceStartEvent.Add(this, &BaseClassForStuntmanLevel::OnSequenceStart);
  sequencer.OnSequenceEndEvent.Add(this, &BaseClassForStuntmanLevel::OnSequenceEnd);
  sequencer.OnTimeBlendIn.Add(this, &BaseClassForStuntmanLevel::OnTimeBlendIn);
  sequencer.OnTimeBlendOut.Add(this, &BaseClassForStuntmanLevel::OnTimeBlendOut);
}

void BaseClassForStuntmanLevel::OnDisable() {
  StuntmanBehaviour& sequencer = *StuntmanBehaviourReference;
  sequencer.OnSequenceStartEvent.Remove(this, &BaseClassForStuntmanLevel::OnSequenceStart);
  sequencer.OnSequenceEndEvent.Remove(this, &BaseClassForStuntmanLevel::OnSequenceEnd);
  sequencer.OnTimeBlendIn.Remove(this, &BaseClassForStuntmanLevel::OnTimeBlendIn);
  sequencer.OnTimeBlendOut.Remove(this, &BaseClassForStuntmanLevel::OnTimeBlendOut);
}

}  // namespace ostaryn
