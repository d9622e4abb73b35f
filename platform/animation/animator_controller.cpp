/*
 * Builds the states and transitions that an animator runs. States are known by their index, in the
 * order of adding. Transitions keep names, which are looked up only when they are used, so a
 * target may be added later.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>
#include <utility>

Motion Motion::Blend(std::string parameter, std::vector<AnimationClip> clips) {
  // Throws on an empty list, so a blend starts with at least one clip, which the animator's
  // arithmetic needs.
  Motion motion(clips.at(0));
  motion.clips = std::move(clips);
  motion.blendParameter = std::move(parameter);
  return motion;
}

Motion Motion::Scrub(std::string parameter, AnimationClip clip) {
  Motion motion(std::move(clip));
  motion.timeParameter = std::move(parameter);
  return motion;
}

AnimatorController::AnimatorController(Motion first, std::string name) {
  When(std::move(name), std::move(first));
}

AnimatorController& AnimatorController::When(std::string name, Motion motion, StateSettings settings) {
  Add(std::move(name), std::move(motion), std::move(settings));
  _states.back().answersToName = true;
  return *this;
}

AnimatorController& AnimatorController::Add(std::string name, Motion motion, StateSettings settings) {
  // The transition copies the name, so this must come before the name is moved into the state.
  if (!settings.then.empty()) Add({.from = name, .to = std::move(settings.then)});
  _states.push_back({std::move(name), std::move(motion), settings.fade, false});
  return *this;
}

AnimatorController& AnimatorController::Add(Transition transition) {
  _transitions.push_back(std::move(transition));
  return *this;
}

std::optional<std::size_t> AnimatorController::Find(std::string_view name) const {
  const auto found = std::ranges::find(_states, name, &State::name);
  if (found == _states.end()) return std::nullopt;
  return found - _states.begin();
}
