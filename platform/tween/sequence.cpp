/*
 * Plays a list of tweens on one clock. Adding a step takes its body out of the runner and stores
 * it with its start and end; from then on the sequence's own `Apply` seeks it. Going back rewinds
 * steps, and finishing a pass first plays out what an update skipped.
 */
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

  // Takes nothing when the step is empty, has ended or has already started. Appending 2 s and
  // joining 3 s gives a duration of 3, where the next appended step starts.
  void AddToSlot(const TweenBody* added) {
    std::unique_ptr<TweenBody> body = added ? EngineState<TweenRunner>().Release(*added) : nullptr;
    if (!body) return;
    if (body->passes < 0) body->passes = 1;
    const float end = _slotStart + static_cast<float>(body->TotalDuration());
    duration = std::max(duration, end);
    // `_slotStart` never falls, because `duration` only grows, so pushing at the back keeps the
    // steps sorted by start, as both loops below need.
    _steps.push_back({_slotStart, end, std::move(body)});
  }

  void End() override {
    TweenBody::End();
    for (const Step& step : _steps) step.body->End();
  }

 private:
  struct Step {
    float start;
    float end;
    std::unique_ptr<TweenBody> body;
  };

  void Apply(float progress) override {
    const float position = progress * duration;
    RewindStepsAfter(position);
    // By index, since a step's callback may add steps.
    for (std::size_t index = 0; index < _steps.size() && _steps[index].start <= position; ++index) {
      const auto& [start, end, body] = _steps[index];
      // A step past its end gets its exact total, so that rounding in `position - start` can't
      // leave it just short of completing.
      if (body->IsActive()) body->Seek(position >= end ? body->TotalDuration() : position - start);
    }
  }

  // Starts are never negative, so -1 lies before all of them.
  void Undo() override { RewindStepsAfter(-1); }

  void FinishPass(bool wasBackwards) override {
    if (!wasBackwards) Apply(1);
    if (wasBackwards || loop == LoopStyle::Restart) Undo();
  }

  /// Last first, so that of two steps on one value the earlier has the last word.
  void RewindStepsAfter(float position) {
    for (std::size_t count = _steps.size(); count > 0 && _steps[count - 1].start > position; --count) {
      TweenBody& body = *_steps[count - 1].body;
      if (body.IsActive()) body.Rewind();
    }
  }

  std::vector<Step> _steps;  ///< In the order in which they start.
  float _slotStart = 0;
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
