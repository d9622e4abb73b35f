/*
 * Runs a state machine over a controller's states and shows it as one mixed pose. Most setters
 * only record what is wanted; Advance then picks a state, moves the layers on, writes the pose and
 * raises events, in that order. The last of _layers is the current state, and older ones show only
 * until it has faded in. The oldest layer is always opaque, so the weights add up to 1. A state's
 * index is the same in the controller, the layers and _bindings.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/ik_constraint.h"
#include "platform/engine/timing.h"
#include "platform/math/scalar.h"
#include "platform/math/spline.h"
#include "platform/scene/roster.h"

void Animator::SetBool(std::string_view name, bool value) {
  if (GetBool(name) == value) return;
  SetFloat(name, value);
  const auto state = StateAnsweringTo(name);
  if (!state) return;

  std::erase(_heldStates, *state);
  if (value) {
    _heldStates.push_back(*state);
  } else if (_askedState.value_or(_layers.back().state) != *state) {
    return;
  }
  // If Run and then Jump are held, releasing Jump asks for Run again; with nothing held it is the
  // first state, index 0.
  _askedState = _heldStates.empty() ? 0 : _heldStates.back();
  _isAskedByTrigger = false;
}

void Animator::SetFloat(std::string_view name, float value) {
  _parameters[std::string(name)] = {value};
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? 0 : found->second.value;
}

void Animator::SetTrigger(std::string_view name) {
  if (const auto state = StateAnsweringTo(name)) {
    _askedState = state;
    // A trigger restarts its state even if that is playing already, which a bool does not.
    _isAskedByTrigger = true;
  } else {
    _parameters[std::string(name)] = {.value = 1, .isTrigger = true};
  }
}

void Animator::Play(std::string_view state) {
  const auto found = _controller.Find(state);
  if (!found) return;
  _layers = {{.state = *found}};
  _askedState.reset();
}

Event<>& Animator::On(std::string_view name) {
  return _events[std::string(name)];
}

void Animator::WritePose() {
  if (_bindings.empty()) Bind();
  float uncovered = 1;
  // From the newest layer down, each takes its opacity's share of what is still uncovered: at 0.25
  // the top one gets 0.25, and an opaque one below it 0.75.
  for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
    const float weight = uncovered * layer->Opacity();
    Mix(*layer, weight);
    uncovered -= weight;
  }
  _mixer.Write();
  for (const Ref<IkConstraint>& constraint : _constraints) {
    if (constraint) constraint->Apply();
  }
}

Ref<Transform> Animator::Bone(HumanBone bone) const {
  const Ref<SceneObject> found = object().Find(NameOf(bone));
  return found ? &found->transform() : nullptr;
}

void Animator::AdvanceAll() {
  Roster<Animator>::ForEach([](Animator& animator) { animator.Advance(); });
}

void Animator::OnEnable() {
  Roster<Animator>::Join(*this);
}

void Animator::OnDisable() {
  Roster<Animator>::Leave(*this);
}

float Animator::Layer::Opacity() const {
  // A fade of 0 never reaches the division, and the exact 1 at the end is what AdvanceLayers looks
  // for.
  return age < fade ? SmoothStep(static_cast<float>(age / fade)) : 1;
}

std::optional<std::size_t> Animator::StateAnsweringTo(std::string_view name) const {
  const auto state = _controller.Find(name);
  return state && _controller.States()[*state].answersToName ? state : std::nullopt;
}

float Animator::BlendPlace(const Motion& motion) const {
  const std::size_t last = motion.clips.size() - 1;
  return last == 0 ? 0 : Clamp01(GetFloat(motion.blendParameter)) * static_cast<float>(last);
}

const AnimationClip& Animator::LeadingClip(const Layer& layer) const {
  const Motion& motion = StateOf(layer).motion;
  return motion.clips[std::lround(BlendPlace(motion))];
}

void Animator::Advance() {
  ChangeState();
  // Read after ChangeState, so that a new state starts from -1 and an event at 0 counts as passed.
  const double timeBefore = _layers.back().clipTime;
  AdvanceLayers(speed > 0 && std::isfinite(speed) ? timing::Delta() * speed : 0);
  WritePose();
  RaiseEvents(LeadingClip(_layers.back()), timeBefore, _layers.back().clipTime);
}

void Animator::ChangeState() {
  const auto asked = std::exchange(_askedState, std::nullopt);
  if (asked && (*asked != _layers.back().state || _isAskedByTrigger)) {
    return FadeTo(*asked, _controller.States()[*asked].fade);
  }
  // The first open transition in the order of adding wins, one a frame. One whose target does not
  // exist is skipped and leaves its trigger set.
  for (const Transition& transition : _controller.Transitions()) {
    const auto next = IsOpen(transition) ? _controller.Find(transition.to) : std::nullopt;
    if (!next) continue;
    const auto used = _parameters.find(transition.when);
    if (used != _parameters.end() && used->second.isTrigger) _parameters.erase(used);
    return FadeTo(*next, transition.fade);
  }
}

bool Animator::IsOpen(const Transition& transition) const {
  // Without a `from`, the way is closed while its target plays, or it would restart that state in
  // every frame.
  const bool leavesHere =
      transition.from.empty() ? transition.to != CurrentState() : transition.from == CurrentState();
  if (!leavesHere) return false;
  if (!transition.when.empty()) return GetBool(transition.when) == transition.is;
  return _layers.back().clipTime >= LeadingClip(_layers.back()).Length();
}

void Animator::FadeTo(std::size_t state, float fade) {
  // A layer that has not begun to show is dropped, so changes at speed 0 do not pile up layers.
  if (_layers.back().Opacity() == 0) _layers.pop_back();
  _layers.push_back({.state = state, .fade = fade});
}

void Animator::AdvanceLayers(float seconds) {
  for (Layer& layer : _layers) {
    const std::string& timeParameter = StateOf(layer).motion.timeParameter;
    layer.age += seconds;
    layer.clipTime =
        timeParameter.empty() ? layer.age : Clamp01(GetFloat(timeParameter)) * LeadingClip(layer).Length();
  }
  const auto covering =
      std::find_if(_layers.rbegin(), _layers.rend(), [](const Layer& layer) { return layer.Opacity() == 1; });
  _layers.erase(_layers.begin(), std::prev(covering.base()));
}

void Animator::RaiseEvents(const AnimationClip& clip, double from, double to) {
  for (const AnimationClip::Mark& event : clip.Events()) {
    // A loop's clip time runs on without wrapping, so the latest pass is worked out. With a length
    // of 2, an event at 0.5 and a step from 4.4 to 4.6, there are 2 laps and the pass at 4.5 is
    // raised. Several passes in one step raise it once.
    const double laps = clip.Loops() ? std::max(0.0, std::floor((to - event.time) / clip.Length())) : 0;
    const double latestPass = event.time + laps * clip.Length();
    if (from < latestPass && latestPass <= to) On(event.name).Raise();
  }
}

void Animator::Bind() {
  for (const AnimatorController::State& state : _controller.States()) {
    std::vector<PoseMixer::Binding>& bindings = _bindings.emplace_back();
    for (const AnimationClip& clip : state.motion.clips) bindings.push_back(_mixer.Bind(clip, object()));
  }
  _constraints = object().GetAllInChildren<IkConstraint>();
  // A constraint that belongs to a nested animator is left to that one.
  std::erase_if(_constraints, [this](Ref<IkConstraint> constraint) {
    return constraint->object().GetInParents<Animator>().Get() != this;
  });
  // A joint that no clip moves must still start afresh in every frame, or the constraint's work would add up.
  for (const Ref<IkConstraint>& constraint : _constraints) {
    for (const Ref<Transform>& joint : constraint->Joints()) _mixer.Bind(joint, Track::Property::Rotation);
  }
}

void Animator::Mix(const Layer& layer, float weight) {
  const Motion& motion = StateOf(layer).motion;
  const float place = BlendPlace(motion);
  for (std::size_t index = 0; index < motion.clips.size(); ++index) {
    const AnimationClip& clip = motion.clips[index];
    // With three clips and a parameter of 0.4 the place is 0.8, so the clips get 0.2, 0.8 and 0.
    const float share = Clamp01(1 - std::abs(place - static_cast<float>(index)));
    // The clip time is still -1 when WritePose runs straight after Play, and a loop would wrap
    // that to a later pose.
    _mixer.Add(clip, _bindings[layer.state][index], clip.TimeAfter(std::max(layer.clipTime, 0.0)),
               weight * share);
  }
}
