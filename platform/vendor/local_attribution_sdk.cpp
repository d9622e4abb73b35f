/*
 * Keeps the start configuration and the event tokens in memory and logs only the bare request. A
 * second Start replaces the configuration of the first.
 */
#include "platform/vendor/local_attribution_sdk.h"

#include "platform/engine/engine_state.h"

AttributionSdk& AttributionSdk::Current() {
  return LocalAttributionSdk::Current();
}

LocalAttributionSdk& LocalAttributionSdk::Current() {
  return EngineState<LocalAttributionSdk>();
}

void LocalAttributionSdk::Start(const Configuration& configuration) {
  Log("start");
  startedWith = configuration;
}

void LocalAttributionSdk::TrackEvent(const std::string& eventToken) {
  Log("track event");
  eventTokens.push_back(eventToken);
}
