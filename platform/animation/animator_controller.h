#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"

/// What a state of an animator plays. A clip converts to one.
struct Motion {
  Motion(AnimationClip clip) : clips{std::move(clip)} {}

  /// Mixes `clips` by a float parameter: 0 is the first clip, 1 the last, and the others lie evenly between.
  static Motion Blend(std::string parameter, std::vector<AnimationClip> clips);
  /// Lets a float parameter say how far `clip` has played, from 0 to 1, whatever the animator's speed.
  static Motion Scrub(std::string parameter, AnimationClip clip);

  std::vector<AnimationClip> clips;
  std::string blendParameter;
  std::string timeParameter;
};

inline constexpr float kDefaultCrossFade = 0.15f;

struct StateSettings {
  float fade = kDefaultCrossFade;  ///< Seconds of the cross-fade into the state.
  std::string then{};              ///< The state that follows once the clip has ended; empty to stay.
};

/// A way from one state to another, for what `AnimatorController::When` cannot say.
struct Transition {
  std::string from{};  ///< Empty for any other state.
  std::string to{};
  std::string when{};  ///< A bool or a trigger; empty for the end of the clip.
  bool is = true;      ///< The value that it must have.
  float fade = kDefaultCrossFade;
};

/// The states of an animator and the ways between them.
///
///     AnimatorController(idle)
///         .When("Run", run)
///         .When("Jump", Motion::Blend("Blend2", {jump, fall}), {.fade = 0.1f})
///         .When("JumpDown", land, {.then = "Run"})
///         .When("Celebrate", celebrate);
class AnimatorController {
 public:
  struct State {
    std::string name;
    Motion motion;
    float fade;
    bool answersToName;
  };

  /// Stands still.
  AnimatorController() : AnimatorController(AnimationClip()) {}
  /// The first state, where the animator starts, is entered like those of `When`.
  explicit AnimatorController(Motion first, std::string name = "idle");

  /// Adds the state `name`, which is entered from any other when the bool of that name turns true or the
  /// trigger of that name is set. If the bool turns false while the state plays, the animator goes back to
  /// the state whose bool has been true the shortest, or to the first state when none is true.
  AnimatorController& When(std::string name, Motion motion, StateSettings settings = {});

  /// Adds a state that only `Animator::Play`, a `then` or a transition leads to.
  AnimatorController& Add(std::string name, Motion motion, StateSettings settings = {});
  AnimatorController& Add(Transition transition);

  const std::vector<State>& States() const { return _states; }
  const std::vector<Transition>& Transitions() const { return _transitions; }
  std::optional<std::size_t> Find(std::string_view name) const;

 private:
  std::vector<State> _states;
  std::vector<Transition> _transitions;
};
