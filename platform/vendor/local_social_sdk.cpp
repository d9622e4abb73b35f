/*
 * Logs social requests and completes initialization through a delayed answer, not within the call.
 */
#include "platform/vendor/local_social_sdk.h"

#include <fmt/core.h>

#include "platform/engine/engine_state.h"

SocialSdk& SocialSdk::Current() {
  return LocalSocialSdk::Current();
}

LocalSocialSdk& LocalSocialSdk::Current() {
  return EngineState<LocalSocialSdk>();
}

void LocalSocialSdk::Initialize(std::function<void()> onComplete) {
  Log("initialize");
  AnswerLater([this, onComplete = std::move(onComplete)] {
    // Set before the callback, so that `onComplete` already finds IsInitialized true.
    _isInitialized = true;
    // An empty function is allowed here; calling one would throw.
    if (onComplete) onComplete();
  });
}

void LocalSocialSdk::LogAppEvent(const std::string& name, const std::map<std::string, int>& parameters) {
  std::string request = "app event " + name;
  for (const auto& [key, value] : parameters) request += fmt::format(" {}={}", key, value);
  Log(request);
}
