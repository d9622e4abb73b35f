#pragma once

#include "platform/engine/event.h"
#include "platform/scene/component.h"

namespace quorin::gameplay::service {

/// Plays the `VideoPlayer` on its object once, from its first frame.
class VideoPlayerController final : public Component {
 public:
  Event<> OnVideoEnd;  ///< Raised once, and no sooner than 2.5 seconds after the start.

  void OnFirstFrame() override;

 private:
  Routine PlayToEnd();
};

}  // namespace quorin::gameplay::service
