#pragma once

#include <vector>

#include "platform/vendor/analytics_sdk.h"
#include "platform/vendor/stand_in.h"

/// The stand-in for the game-analytics SDK.
class LocalAnalyticsSdk final : public AnalyticsSdk, public StandIn {
 public:
  static LocalAnalyticsSdk& Current();

  LocalAnalyticsSdk() : StandIn("analytics") {}

  void Initialize() override;
  void NewDesignEvent(const std::string& eventId) override;
  void NewProgressionEvent(const ProgressionEvent& event) override;

  /// All that it has received, oldest first.
  std::vector<ProgressionEvent> progressionEvents;
};

/// "start", "complete", "fail" or "undefined".
const char* NameOf(ProgressionStatus status);
