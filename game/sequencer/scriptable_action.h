#pragma once

#include <string>

#include "platform/animation/animator.h"
#include "platform/assets/asset.h"

namespace Taluvex {

/// One phase of a stunt as an asset, which a level script calls on to perform it. `T` is whatever more the
/// phase needs to be told.
template <class T>
class ScriptableAction : public Asset {
 public:
  /// Starts the phase, which leads from one of the animator's bools to another, and returns at once.
  /// The result says whether the asset has ever finished a performance.
  virtual bool PerformSequence(Ref<Animator> animator, std::string previousState, std::string currentState,
                               T genericParam) = 0;
};

}  // namespace Taluvex
