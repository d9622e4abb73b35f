#pragma once

#include "platform/engine/event.h"
#include "platform/scene/component.h"

namespace kit {

/// Lets a stunt end only once: the first touch of a hazard or the finish, whichever comes first, decides it.
class Referee final : public Component {
 public:
  Event<> fell;
  Event<> finished;

  void CallFall();
  void CallFinish();
  /// From now on no hazard counts; for a level that can be won before its finish.
  void ClearOfHazards() { _isClear = true; }

 private:
  bool _isDecided = false;
  bool _isClear = false;
};

}  // namespace kit
