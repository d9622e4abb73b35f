#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/human_bone.h"
#include "platform/animation/pose_mixer.h"
#include "platform/engine/event.h"
#include "platform/scene/component.h"

class IkConstraint;

/// Plays a controller's clips on the objects below it, and then applies the IK constraints among them.
///
/// It writes the pose in every frame, even at speed 0. While it is disabled it writes nothing, so the bones
/// keep their last pose. Parameters need no declaring: one that was never set reads as false or 0, and one
/// that the controller does not use changes nothing.
class Animator final : public Component {
 public:
  Animator() = default;
  explicit Animator(AnimatorController controller) : _controller(std::move(controller)) {}

  float speed = 1;  ///< Scales clips and cross-fades alike; 0 or less holds the pose.

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// A bool that stays true only until it has changed the state.
  void SetTrigger(std::string_view name);

  /// Cuts to the start of that state, if there is one.
  void Play(std::string_view state);
  /// The state that plays or is being faded to.
  const std::string& CurrentState() const { return StateOf(_layers.back()).name; }

  /// Raised whenever the current state's clip passes its event of that name.
  Event<>& On(std::string_view name);

  /// Writes the pose now, for whoever needs the bones in place before the next frame.
  void WritePose();

  /// Empty when there is no such bone below the animator.
  Ref<Transform> Bone(HumanBone bone) const;

  /// For the frame loop: advances every enabled animator.
  static void AdvanceAll();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Parameter {
    float value = 0;
    bool isTrigger = false;
  };

  /// A state that shows in the pose. It fades in over all the layers before it.
  struct Layer {
    std::size_t state = 0;
    float fade = 0;
    double age = 0;
    double clipTime = -1;  ///< Before 0 at first, so that an event at the very start is passed too.

    float Opacity() const;
  };

  const AnimatorController::State& StateOf(const Layer& layer) const {
    return _controller.States()[layer.state];
  }
  std::optional<std::size_t> StateAnsweringTo(std::string_view name) const;
  float BlendPlace(const Motion& motion) const;
  const AnimationClip& LeadingClip(const Layer& layer) const;

  void Advance();
  void ChangeState();
  bool IsOpen(const Transition& transition) const;
  void FadeTo(std::size_t state, float fade);
  void AdvanceLayers(float seconds);
  void RaiseEvents(const AnimationClip& clip, double from, double to);
  void Bind();
  void Mix(const Layer& layer, float weight);

  AnimatorController _controller;
  std::map<std::string, Parameter, std::less<>> _parameters;
  std::map<std::string, Event<>, std::less<>> _events;
  std::vector<std::size_t> _heldStates;  ///< Those whose own bool is true, the longest first.
  std::optional<std::size_t> _askedState;
  bool _isAskedByTrigger = false;
  std::vector<Layer> _layers{Layer{}};

  PoseMixer _mixer;
  std::vector<std::vector<PoseMixer::Binding>> _bindings;  ///< By state and clip; made for the first pose.
  std::vector<Ref<IkConstraint>> _constraints;
};
