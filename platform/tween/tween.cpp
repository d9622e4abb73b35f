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
  if (TweenBody* body = Body()) body->timeScale = scale > 0 ? scale : 0;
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
  const TweenBody* body = Body();
  return body && body->duration > 0 ? Clamp01(static_cast<float>(body->elapsed / body->TotalDuration())) : 0;
}

Wait Tween::UntilEnded() const {
  return Until([tween = *this] { return !tween.IsActive(); });
}

Wait Tween::UntilPlayed(float seconds) const {
  return Until([tween = *this, seconds] { return !tween.IsActive() || tween.Body()->elapsed >= seconds; });
}

namespace tween {
namespace {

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

Tween Field(Ref<Referable> target, float& field, float to, float seconds) {
  return TweenField(target, field, to, seconds);
}

Tween Field(Ref<Referable> target, Color& field, Color to, float seconds) {
  return TweenField(target, field, to, seconds);
}

Tween DelayedCall(Ref<Referable> target, float seconds, std::function<void()> callback) {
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
  EngineState<TweenRunner>().ForEachActive([](TweenBody& body) { body.End(); });
}

}  // namespace tween
