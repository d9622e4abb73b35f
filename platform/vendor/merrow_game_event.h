#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace MerrowStudios::Suite::Analytics {

enum class EventType { Undefined, Game, Ad, Level };
enum class GameEventType { Undefined, Started, Ended };
enum class LevelEventType { Undefined, Start, Complete, Fail, Restart };

/// What a player gets for completing a level.
struct Reward {
  std::string rewardName;
  std::vector<std::string> rewardProducts;

  bool operator==(const Reward&) const = default;
};

/// The publisher kit's record of one event.
struct MerrowGameEvent {
  using Value = std::variant<std::string, int, Reward>;
  /// By name, in the order in which they were added.
  using Params = std::vector<std::pair<std::string, Value>>;

  /// A missing value is not added, and a name that is present keeps its value unless `overrideExisting`.
  void AddParam(const std::string& name, std::optional<Value> value, bool overrideExisting = false);

  bool operator==(const MerrowGameEvent&) const = default;

  EventType eventType = EventType::Undefined;
  GameEventType gameEventType = GameEventType::Undefined;
  LevelEventType levelEventType = LevelEventType::Undefined;
  std::array<int, 4> otherTypes{};  ///< The types within the kit's other event families.
  std::optional<Params> eventParams;
};

}  // namespace MerrowStudios::Suite::Analytics
