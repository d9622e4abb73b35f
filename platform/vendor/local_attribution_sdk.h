#pragma once

#include <optional>
#include <vector>

#include "platform/vendor/attribution_sdk.h"
#include "platform/vendor/stand_in.h"

/// The stand-in for the attribution SDK. It keeps tokens out of its log.
class LocalAttributionSdk final : public AttributionSdk, public StandIn {
 public:
  static LocalAttributionSdk& Current();

  LocalAttributionSdk() : StandIn("attribution") {}

  void Start(const Configuration& configuration) override;
  void TrackEvent(const std::string& eventToken) override;
  void Pause() override { Log("pause"); }
  void Resume() override { Log("resume"); }
  void ForgetMe() override { Log("forget me"); }

  // What it has been told.

  std::optional<Configuration> startedWith;
  std::vector<std::string> eventTokens;
};
