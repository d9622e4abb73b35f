/*
 * Turns publisher events into readable log lines, keeps the events themselves, and makes the debug
 * overlay on demand. A level completion with the parameter level = 3, flagged for acquisition,
 * logs "level complete level=3, for user acquisition".
 */
#include "platform/vendor/local_publisher_kit.h"

#include "platform/engine/console.h"

namespace {

using namespace MerrowStudios::Suite::Analytics;

std::string TitleOf(const MerrowGameEvent& event) {
  // Tested first, so a game start wins over whatever level type is set. A game's end has no title
  // of its own and falls through to the level types.
  if (event.gameEventType == GameEventType::Started) return "game start";
  switch (event.levelEventType) {
    case LevelEventType::Start: return "level start";
    case LevelEventType::Complete: return "level complete";
    case LevelEventType::Fail: return "level fail";
    default: return "event";
  }
}

std::string TextOf(const MerrowGameEvent::Value& value) {
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const auto* reward = std::get_if<Reward>(&value)) return reward->rewardName;
  return std::get<std::string>(value);
}

}  // namespace

PublisherKit& PublisherKit::Current() {
  return LocalPublisherKit::Current();
}

LocalPublisherKit& LocalPublisherKit::Current() {
  return EngineState<LocalPublisherKit>();
}

LocalPublisherKit::LocalPublisherKit()
    : StandIn("publisher"),
      overlayResource(resources::Add<Template>("MerrowDebugger", [](SceneObject&) {})) {}

void LocalPublisherKit::LogEvent(const GameEvent& gameEvent, bool isUAEvent,
                                 const std::vector<std::string>& exclusiveTo) {
  std::string line = TitleOf(gameEvent);
  // An event without parameters yields an empty list, and the loop keeps the temporary alive while
  // it runs.
  for (const auto& [name, value] : gameEvent.eventParams.value_or(GameEvent::Params())) {
    line += fmt::format(" {}={}", name, TextOf(value));
  }
  if (isUAEvent) line += ", for user acquisition";
  for (const std::string& service : exclusiveTo) line += ", to " + service;
  Log(line);
  events.push_back(gameEvent);
}

Ref<SceneObject> LocalPublisherKit::Overlay() {
  if (_overlay) return _overlay;
  // Nothing is remembered on failure, so a later call succeeds once the resource is set.
  if (!overlayResource) {
    console::Error("No debugger prefab found!");
    return {};
  }
  _overlay = overlayResource->Instantiate();
  _overlay->SetActive(false);
  _overlay->MakePersistent();
  return _overlay;
}
