/*
 * Tags console lines with the service's name and delays answers through a routine.
 */
#include "platform/vendor/stand_in.h"

#include "platform/engine/console.h"

namespace {

constexpr int kLatencyFrames = 3;

}  // namespace

void StandIn::Log(std::string_view request) const {
  console::Info("[{}] {}", _serviceName, request);
}

void StandIn::AnswerLater(std::function<void()> answer) {
  StartTask(this, Answer(std::move(answer)));
}

Routine StandIn::Answer(std::function<void()> answer) {
  // Waiting first keeps an answer from arriving inside the call that asked for it.
  co_await Frames(kLatencyFrames);
  while (isStalled) co_await NextFrame();
  answer();
}
