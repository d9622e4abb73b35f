#pragma once

#include <optional>
#include <string>

#include "platform/vendor/merrow_game_event.h"

namespace MerrowStudios::Suite::Analytics {

/// What a level event may say besides the level and the attempt. Whatever is not given is not sent.
struct LevelDetails {
  std::optional<int> score;
  std::optional<Reward> reward;  ///< Sent with a completion only.
  std::optional<std::string> levelCollection1;
  std::optional<std::string> levelCollection2;
  std::string missionType;                 ///< Sent as "Level" when empty.
  std::string missionName;                 ///< Likewise.
  MerrowGameEvent::Params additionalData;  ///< Accepted, but never sent.
};

/// The game and level events of the publisher's kit.
class MerrowAnalytics {
 public:
  static void GameStart();
  static void LevelStart(int level, int attemptNum, const LevelDetails& details = {});
  static void LevelComplete(int level, int attemptNum, const LevelDetails& details = {});
  static void LevelFail(int level, int attemptNum, const LevelDetails& details = {});
};

}  // namespace MerrowStudios::Suite::Analytics
