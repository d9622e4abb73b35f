#pragma once

#include "game/sequencer/stuntman_behaviour.h"

namespace ostaryn {

/// The base of a level script that sits beside a `StuntmanBehaviour` and hears its events while enabled.
class BaseClassForStuntmanLevel : public Component {
 public:
  Ref<StuntmanBehaviour> StuntmanBehaviourReference;  ///< When left empty, the one on the same object.

  // A level that extends one of these calls it first.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void OnSequenceStart(int sequenceID) = 0;
  virtual void OnSequenceEnd(int sequenceID) = 0;
  virtual void OnTimeBlendIn(int sequenceID, float blendValue) = 0;
  virtual void OnTimeBlendOut(int sequenceID, float blendValue) = 0;
};

}  // namespace ostaryn
