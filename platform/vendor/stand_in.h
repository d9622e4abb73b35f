#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/routine/routine.h"

/// What the local stand-ins for vendor services share: they log what they are asked and answer on later
/// frames. They draw nothing and never touch the network.
class StandIn : public Referable {
 public:
  /// While set, answers are held back. A test may meanwhile raise the service's events in any order.
  bool isStalled = false;

 protected:
  explicit StandIn(std::string serviceName) : _serviceName(std::move(serviceName)) {}

  /// Writes the console line "[service] request".
  void Log(std::string_view request) const;

  /// Runs `answer` a few frames from now, whatever the time scale.
  void AnswerLater(std::function<void()> answer);

 private:
  Routine Answer(std::function<void()> answer);

  std::string _serviceName;
};
