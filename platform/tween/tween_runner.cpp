/*
 * Holds the bodies that `Play` hands over and advances them by game or real time. Callbacks may
 * add, end or release tweens during a walk, so the list only grows or gains nulls until the sweep
 * at the end of `Advance`.
 */
#include "platform/tween/tween_runner.h"

#include <algorithm>

#include "platform/engine/console.h"
#include "platform/engine/engine_state.h"
#include "platform/engine/timing.h"

Tween Play(std::unique_ptr<TweenBody> body) {
  return EngineState<TweenRunner>().Add(std::move(body));
}

Tween TweenRunner::Add(std::unique_ptr<TweenBody> body) {
  return Tween(_tweens.emplace_back(std::move(body)).get());
}

std::unique_ptr<TweenBody> TweenRunner::Release(const TweenBody& body) {
  // Searches from the newest, as a sequence usually takes tweens that were just made. The body
  // itself doesn't move, so handles to it keep working.
  const auto found =
      std::find_if(_tweens.rbegin(), _tweens.rend(), [&](const auto& own) { return own.get() == &body; });
  return found == _tweens.rend() || body.isStarted ? nullptr : std::move(*found);
}

void TweenRunner::Advance() {
  const float gameSeconds = timing::Delta();
  const float realSeconds = timing::RealDelta();
  bool needsSweep = false;
  // By index and up to the present count: a callback may add tweens, and those start in the next frame.
  for (std::size_t index = 0, count = _tweens.size(); index < count; ++index) {
    TweenBody* body = _tweens[index].get();
    if (!body || !body->IsActive()) {
      needsSweep = true;
    } else if (!console::Guarded([&] { body->Advance(body->usesRealTime ? realSeconds : gameSeconds); })) {
      // A tween whose update fails is ended, so it doesn't fail again in each frame.
      body->End();
    }
  }
  if (needsSweep) std::erase_if(_tweens, [](const auto& body) { return !body || !body->IsActive(); });
}

void TweenRunner::ForEachActive(const std::function<void(TweenBody&)>& visit) {
  for (std::size_t index = 0, count = _tweens.size(); index < count; ++index) {
    // Checked at each index, since an earlier visit may have ended this one.
    if (_tweens[index] && _tweens[index]->IsActive()) visit(*_tweens[index]);
  }
}
