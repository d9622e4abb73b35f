#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/vendor/merrow_game_event.h"

/// The publisher's kit: its event logger, its own log and its debug overlay.
class PublisherKit {
 public:
  using GameEvent = MerrowStudios::Suite::Analytics::MerrowGameEvent;

  /// The one that this build uses.
  static PublisherKit& Current();

  virtual ~PublisherKit() = default;

  /// Forwards the event to the analytics services named in `exclusiveTo`, or to all when it names none.
  virtual void LogEvent(const GameEvent& gameEvent, bool isUAEvent,
                        const std::vector<std::string>& exclusiveTo) = 0;

  virtual void WriteLog(std::string_view line) = 0;

  /// The debug overlay, made inactive and persistent on first use from the resource "MerrowDebugger".
  /// Without that resource it is empty, and an error is logged.
  virtual Ref<SceneObject> Overlay() = 0;
};
