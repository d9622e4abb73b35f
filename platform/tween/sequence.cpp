#include "platform/tween/sequence.h"

#include <algorithm>
#include <vector>

#include "platform/engine/engine_state.h"
#include "platform/tween/tween_runner.h"

namespace {

class SequenceBody final : public TweenBody {
 public:
  explicit SequenceBody(Ref<Referable> target) : TweenBody(target, 0) { ease = Ease::Linear; }

  void OpenSlot() { _slotStart = duration; }

  void AddToSlot(const TweenBody* added) {
    std::unique_ptr<TweenBody> body = added ? EngineState<TweenRunner>().Release(*added) : nullptr;
    if (!body) return;
    if (body->passes < 0) body->passes = 1;
    duration = std::max(duration, _slotStart + static_cast<float>(body->TotalDuration()));
    _steps.push_back({_slotStart, std::move(body)});
  }

 private:
  struct Step {
    float start;
    std::unique_ptr<TweenBody> body;
  };

  void Apply(float progress) override {
    const float position = progress * duration;
    if (position < _position) RewindStepsAfter(position);
    _position = position;
    for (const Step& step : _steps) {
      if (isEnded || step.start > position) return;
      if (step.body->IsActive()) step.body->Seek(position - step.start);
    }
  }

  void FinishPass() override { Apply(1); }

  /// Last first, so that of two steps on one value the earlier has the last word.
  void RewindStepsAfter(float position) {
    for (auto step = _steps.rbegin(); step != _steps.rend() && step->start > position; ++step) {
      if (step->start <= _position && step->body->IsActive()) step->body->Seek(-1);
    }
  }

  std::vector<Step> _steps;
  float _slotStart = 0;
  float _position = 0;
};

}  // namespace

Sequence::Sequence(Ref<Referable> target) : Tween(Play(std::make_unique<SequenceBody>(target))) {}

Sequence Sequence::Append(Tween step) const {
  if (auto* body = static_cast<SequenceBody*>(Body())) body->OpenSlot();
  return Join(step);
}

Sequence Sequence::Join(Tween step) const {
  if (auto* body = static_cast<SequenceBody*>(Body())) body->AddToSlot(step.Body());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  const TweenBody* body = Body();
  return body ? Append(tween::Float(body->target, 0, 1, seconds, [](float) {})) : *this;
}
