#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/routine/wait.h"
#include "platform/scene/ref.h"
#include "platform/tween/ease.h"

class TweenBody;

enum class LoopStyle : unsigned char {
  Restart,  ///< Every pass runs from the start to the end.
  Yoyo,     ///< Every second pass runs backwards.
};

/// A handle to a value that changes over time. It is harmless when empty and once the tween has ended.
///
/// A tween plays from the next tween update on, in game time, eased by `Ease::OutQuad` unless told
/// otherwise. It lands exactly on its end value, and ends quietly when its target is destroyed.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Ref<TweenBody> body) : _body(body) {}

  Tween SetEase(Ease ease) const;
  /// `passes` counts the first one, too.
  Tween SetLoops(int passes, LoopStyle loop = LoopStyle::Restart) const;
  /// A name by which `tween::WithId` finds it.
  Tween SetId(std::string id) const;
  /// Makes it count real time, whatever the engine's time scale.
  Tween UseRealTime() const;
  /// How fast this one tween plays: 1 is normal, 0 holds it still.
  Tween SetTimeScale(float scale) const;
  /// Called in its first update.
  Tween OnStart(std::function<void()> callback) const;
  /// Called after its last update, but not when it is killed.
  Tween OnComplete(std::function<void()> callback) const;

  /// Ends it where it is, without completing it.
  void Kill() const;

  bool IsActive() const;
  /// The elapsed time over the duration, loops included; 0 once it has ended.
  float ElapsedShare() const;
  /// What `ElapsedShare` will be once it has played `seconds` more at its present scale; 0 once it has ended.
  float ElapsedShareAfter(float seconds) const;

  /// Until it has completed or been killed.
  Wait UntilEnded() const;
  /// Until it has played for `seconds`, or has ended.
  Wait UntilPlayed(float seconds) const;

 protected:
  /// Null when the tween has ended.
  TweenBody* Body() const;

 private:
  friend class Sequence;

  Ref<TweenBody> _body;
};

/// Each of these belongs to `target`, usually the component that makes it, so its callback may capture that.
namespace tween {

Tween Float(Ref<Referable> target, float from, float to, float seconds, std::function<void(float)> apply);

/// A float tween for a rate, such as a pace or a speed. Each update hears the rate's mean over the time that
/// the update covers, so that the rate times the frame's time adds up to the same whatever the frames are;
/// the last update hears the end value, which the rate keeps. It does not loop.
Tween Rate(Ref<Referable> target, float from, float to, float seconds, std::function<void(float)> apply);

/// From whatever `field`, a member of `target`, holds when the tween starts.
Tween Field(Ref<Referable> target, float& field, float to, float seconds);
Tween Field(Ref<Referable> target, Color& field, Color to, float seconds);

/// Calls `callback` after `seconds` of real time. It is killed like any other tween.
Tween DelayedCall(Ref<Referable> target, float seconds, std::function<void()> callback);

/// Calls `visit` on every active tween with that identifier.
void WithId(std::string_view id, const std::function<void(Tween)>& visit);

void KillTweensOf(Ref<Referable> target);
/// Ends every tween and delayed call where it is, without completing any.
void KillAll();

}  // namespace tween
