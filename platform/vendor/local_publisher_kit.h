#pragma once

#include "platform/assets/template.h"
#include "platform/vendor/publisher_kit.h"
#include "platform/vendor/stand_in.h"

/// The stand-in for the publisher's kit. It brings its own overlay resource, an empty object.
class LocalPublisherKit final : public PublisherKit, public StandIn {
 public:
  static LocalPublisherKit& Current();

  LocalPublisherKit();

  void LogEvent(const GameEvent& gameEvent, bool isUAEvent,
                const std::vector<std::string>& exclusiveTo) override;
  void WriteLog(std::string_view line) override { Log(line); }
  Ref<SceneObject> Overlay() override;

  Ref<Template> overlayResource;
  /// All that it has received, oldest first.
  std::vector<GameEvent> events;

 private:
  Ref<SceneObject> _overlay;
};
