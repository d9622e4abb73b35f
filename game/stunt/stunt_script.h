#pragma once

#include <functional>
#include <string_view>

#include "game/stunt/path_rider.h"
#include "game/stunt/rig.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/engine/event.h"
#include "platform/routine/routine.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"

namespace Taluvex {

/// What every level script has in common: the first tap, the run along the path, the slow motion, the pose
/// and the fall, offered as verbs from which a level writes its own screenplay.
///
/// It sits on the stuntman, beside his animator; his parent is what travels along the path. It never judges
/// the pose: the scene's triggers call the public operations. Slow motion is made by slowing the run and the
/// animators, so the HUD and physics keep their pace.
class StuntScript : public Component {
 public:
  /// The fields that the scene sets for the run, wherever the script's class holds them and whatever it calls
  /// them, under the names that most levels give them. Made for the moment that it is used.
  struct Stage {
    Ref<Path>& pathCreator;
    float& speed;
    Ref<Button>& continueButton;
    Ref<UiRect>& uiButton;
    Ref<VirtualCamera>& vCam1;
    Ref<VirtualCamera>& vCam2;
    Ref<VirtualCamera>& vCam3;
    Event<>& OnFirstSequence;
  };

  Ref<SceneObject> obstacle;  ///< Its axes aim `ApplyForce`.

  /// This script's own fields for the run.
  virtual Stage StageFields() = 0;
  /// The fields of the rig that it poses and lets fall.
  virtual RigFields BodyFields() = 0;
  /// What they hold now.
  Rig Body() { return BodyFields(); }

  /// Starts the run.
  virtual void FirstSequence() = 0;
  /// The stunt point: everything slows to a standstill and the handles appear.
  virtual void SecondSequence() = 0;
  /// Pops the Continue button in.
  void ActivateButton();
  /// After the stunt: the frozen animation plays on.
  virtual void ActiveRun() = 0;
  /// The fall, which fails the level a little later. He goes limp only when `activate` is set.
  virtual void RagdollControl(bool activate) = 0;
  /// Pushes the fallen body; unless a level says otherwise, along the obstacle's forward axis.
  virtual void ApplyForce(float force);
  /// Completes the level. After a fall it does nothing.
  void Celebrate();

  /// The limbs for which the scene must supply handles, in the order of `Rig::hitBoxs`.
  virtual const Limbs& LimbsWithHandles() const = 0;
  bool HasFallen() const { return isRagdoll; }
  float DistanceTravelled() const { return rider.distance; }

  void OnFirstFrame() override;
  void OnFrame() override;

 protected:
  /// Hears how fast the action runs, from 1 at full pace to 0 at the standstill: in every frame its mean over
  /// that frame, so that a pace times the frame's time adds up alike on any clock.
  using PaceListener = std::function<void(float pace)>;

  /// The ways in which falls differ.
  struct FallStyle {
    bool endsTweens = true;  ///< Every tween of the scene stops where it is.
    RagdollSwitches switches;
    float failDelay = 2;  ///< Seconds of real time until `DelayedFail`.
  };

  // What a level fills in or adds to.

  virtual void OnFirstTap();
  virtual void OnContinueClicked() = 0;
  /// What `Celebrate` does when he is still on his feet.
  virtual void PlayCelebration() = 0;
  /// Moves him along the path for this frame; without a path he stays.
  virtual void UpdateDistance(float pathSpeed);
  /// Keeps his distance true to the path when the path changes; a level with more paths follows them all.
  virtual void FollowPathUpdates();
  /// Sets the IK weights of the limbs that the level poses.
  virtual void AnimateWeight(float weight) = 0;
  virtual void DelayedFail();

  // The verbs.

  /// Clears one of the animator's bools and sets another.
  void ChangeAnimation(std::string_view from, std::string_view to);
  /// Calls `action` after `seconds` of real time, unless every tween is ended first.
  void After(float seconds, std::function<void()> action);

  /// Takes him out of the run and lets him coast to a stop, about `speed * seconds / 6` metres on.
  Tween CoastToStop(float seconds);
  /// Takes a pace from 1 to 0 on the same curve.
  Tween SlowDown(float seconds, PaceListener listener);
  /// Takes him from a stop back to `speed`. He moves only while the tween plays.
  Tween GatherSpeed(float seconds);
  /// Takes a pace from 0 to 1.
  Tween SpeedUp(float seconds, PaceListener listener, Ease ease = Ease::InSine);

  void PopUp(SceneObject& hitBox);
  /// Raises a weight from 0 to 1, which hands limbs over to the player.
  void TakePose(std::function<void(float)> setWeight);
  /// Fades the pose out, which hands the limbs back to the animation.
  void ReleasePose(float seconds);
  void ShrinkContinueButton();

  /// Marks the fall, hides Continue, lets him go limp and schedules the fail.
  void Fall(bool activate, const FallStyle& style);
  /// Reports the level complete and turns `camera` to him.
  void CompleteLevel(VirtualCamera& camera);

  /// The object that travels along the path.
  Transform& Carrier() const { return *transform().Parent(); }

  Ref<Animator> animator;  ///< The stuntman's, from the first frame on.
  PathRider rider;
  bool isRunning = false;  ///< Every frame moves him along the path at `speed`.
  bool isRagdoll = false;

 private:
  Routine CheckTapRoutine();
  void OnPathChanged();

  bool _isTapped = false;
};

}  // namespace Taluvex
