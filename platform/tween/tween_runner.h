#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween_body.h"

/// Owns the playing tweens and advances them once a frame, oldest first.
class TweenRunner {
 public:
  Tween Add(std::unique_ptr<TweenBody> body);
  /// Gives up a tween that has not started, for a sequence to play; null when it is not here.
  std::unique_ptr<TweenBody> Release(const TweenBody& body);

  void Advance();
  void ForEachActive(const std::function<void(TweenBody&)>& visit);

 private:
  std::vector<std::unique_ptr<TweenBody>> _tweens;  ///< A released tween leaves a null until the next sweep.
};
