#pragma once

#include "platform/tween/tween.h"

/// A tween that plays other tweens after or beside each other. Its own ease is linear unless one is set.
///
/// It takes over tweens that have just been made. Each reads its start value when its turn first comes,
/// and an endless one plays a single pass in each pass of the sequence. The steps play on the sequence's
/// clock and end with it; `tween::WithId` and `tween::KillTweensOf` find the sequence, not its steps.
class Sequence : public Tween {
 public:
  /// Starts an empty sequence that belongs to `target`.
  explicit Sequence(Ref<Referable> target);

  /// Plays `step` after everything added so far.
  Sequence Append(Tween step) const;
  /// Plays `step` beside the last one appended.
  Sequence Join(Tween step) const;
  Sequence AppendInterval(float seconds) const;
};
