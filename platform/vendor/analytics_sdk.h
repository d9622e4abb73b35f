#pragma once

#include <string>

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

/// One step of the player's way through the game.
struct ProgressionEvent {
  ProgressionStatus status = ProgressionStatus::Undefined;
  std::string area;
  std::string level;

  bool operator==(const ProgressionEvent&) const = default;
};

/// The game-analytics SDK.
class AnalyticsSdk {
 public:
  /// The one that this build uses.
  static AnalyticsSdk& Current();

  virtual ~AnalyticsSdk() = default;

  virtual void Initialize() = 0;
  virtual void NewDesignEvent(const std::string& eventId) = 0;
  virtual void NewProgressionEvent(const ProgressionEvent& event) = 0;
};
