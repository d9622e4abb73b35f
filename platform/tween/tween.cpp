/*
 * Implements the handle and the ready-made tweens. The handle's setters go through `Body`, so they
 * do nothing once the tween has ended, and return a copy for chaining. The functions below make
 * bodies and pass them to the runner through `Play`, or walk the runner's active tweens to find
 * some by identifier or target. Ending a tween only marks it; the runner removes it later.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine_state.h"
#include "platform/math/scalar.h"
#include "platform/tween/tween_runner.h"

TweenBody* Tween::Body() const {
  return _body && _body->IsActive() ? _body.Get() : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenBody* body = Body()) body->ease = ease;
  return *this;
}

Tween Tween::SetLoops(int passes, LoopStyle loop) const {
  if (TweenBody* body = Body()) {
    // A negative count is kept, since `TotalDuration` takes it as endless; 0 would leave a tween
    // with no pass to play.
    body->passes = passes == 0 ? 1 : passes;
    body->loop = loop;
  }
  return *this;
}

Tween Tween::SetId(std::string id) const {
  if (TweenBody* body = Body()) body->MakeExtras().id = std::move(id);
  return *this;
}

Tween Tween::UseRealTime() const {
  if (TweenBody* body = Body()) body->usesRealTime = true;
  return *this;
}

Tween Tween::SetTimeScale(float scale) const {
  // Negative and NaN scales become 0, so a tween can be held still but not run backwards by its
  // scale.
  if (TweenBody* body = Body()) body->SetTimeScale(scale > 0 ? scale : 0);
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  if (TweenBody* body = Body()) body->MakeExtras().onStart = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (TweenBody* body = Body()) body->MakeExtras().onComplete = std::move(callback);
  return *this;
}

void Tween::Kill() const {
  if (TweenBody* body = Body()) body->End();
}

bool Tween::IsActive() const {
  return Body();
}

float Tween::ElapsedShare() const {
  return ElapsedShareAfter(0);
}

float Tween::ElapsedShareAfter(float seconds) const {
  const TweenBody* body = Body();
  if (!body || body->duration == 0) return 0;
  // Two passes of 3 s, 1 s in and at scale 2, give (1 + 1 * 2) / 6 = 0.5 for one more second. An
  // endless tween divides by infinity and stays at 0; the check above keeps 0 / 0 out.
  return Clamp01(static_cast<float>((body->elapsed + seconds * body->timeScale) / body->TotalDuration()));
}

Wait Tween::UntilEnded() const {
  return Until([tween = *this] { return !tween.IsActive(); });
}

Wait Tween::UntilPlayed(float seconds) const {
  // The order matters: `Body` is null once the tween has ended, so `IsActive` must be asked first.
  return Until([tween = *this, seconds] { return !tween.IsActive() || tween.Body()->elapsed >= seconds; });
}

namespace tween {
namespace {

class RateBody final : public TweenBody {
 public:
  RateBody(Ref<Referable> target, float from, float to, float seconds, std::function<void(float)> apply)
      : TweenBody(target, seconds),
        _from(from),
        _to(to),
        _apply(std::move(apply)),
        _share(ShareAt(elapsed)) {}

 private:
  void Apply(float progress) override { _apply(Lerp(_from, _to, progress)); }
  float Progress(float share) override {
    // Swaps in the new share while taking the old one, so successive updates cover adjoining
    // spans. On a linear ease, going from 0.2 to 0.4 gives 0.3.
    const double since = std::exchange(_share, share);
    return share >= 1 ? 1 : MeanEased(ease, since, share);
  }
  double ShareAt(double time) const { return duration > 0 ? time / duration : 1; }

  float _from;
  float _to;
  std::function<void(float)> _apply;
  double _share;  ///< Of the time, at the last update.
};

template <class T>
Tween TweenField(Ref<Referable> target, T& field, T to, float seconds) {
  return PlayFrom(
      target, seconds, [&field] { return field; },
      [&field, to](T from, float progress) { field = Lerp(from, to, progress); });
}

}  // namespace

Tween Float(Ref<Referable> target, float from, float to, float seconds, std::function<void(float)> apply) {
  return PlayFrom(
      target, seconds, [from] { return from; },
      [to, apply = std::move(apply)](float start, float progress) { apply(Lerp(start, to, progress)); });
}

Tween Rate(Ref<Referable> target, float from, float to, float seconds, std::function<void(float)> apply) {
  return Play(std::make_unique<RateBody>(target, from, to, seconds, std::move(apply)));
}

Tween Field(Ref<Referable> target, float& field, float to, float seconds) {
  return TweenField(target, field, to, seconds);
}

Tween Field(Ref<Referable> target, Color& field, Color to, float seconds) {
  return TweenField(target, field, to, seconds);
}

Tween DelayedCall(Ref<Referable> target, float seconds, std::function<void()> callback) {
  // The float's values go nowhere; it serves as a clock, and the call hangs on its completion.
  // Killing it therefore drops the call.
  return Float(target, 0, 1, seconds, [](float) {}).UseRealTime().OnComplete(std::move(callback));
}

void WithId(std::string_view id, const std::function<void(Tween)>& visit) {
  EngineState<TweenRunner>().ForEachActive([&](TweenBody& body) {
    if (body.extras && body.extras->id == id) visit(Tween(body));
  });
}

void KillTweensOf(Ref<Referable> target) {
  EngineState<TweenRunner>().ForEachActive([&](TweenBody& body) {
    if (body.target == target) body.End();
  });
}

void KillAll() {
  // `End` leaves the runner's list as it is, so it can be called during the walk.
  EngineState<TweenRunner>().ForEachActive([](TweenBody& body) { body.End(); });
}

}  // namespace tween
