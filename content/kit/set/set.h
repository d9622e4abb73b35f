#pragma once

#include <concepts>
#include <string>

#include "content/kit/figure/figure.h"
#include "content/kit/hud/hud.h"
#include "content/kit/set/cue.h"
#include "content/kit/set/prop.h"
#include "content/kit/set/referee.h"
#include "game/posing/effector_manager.h"
#include "game/stunt/stunt_script.h"
#include "game/triggers/generic_trigger.h"
#include "levels/pose/skeleton/base_class_corvel.h"
#include "platform/assets/template.h"
#include "platform/render/atmosphere.h"

namespace kit {

struct SetSettings {
  std::string objective;
  Atmosphere atmosphere;
  /// False for a scene outside the playing order, which must not be stored as the player's place.
  bool isInPlayingOrder = true;
};

/// The stuntman's part in a level.
struct Role {
  BezierPath path;  ///< Of his feet.
  float speed = 5;  ///< Metres a second.
  AnimatorController moves;
  Look look = looks::Stuntman();
};

/// How a virtual camera frames what it follows.
struct Framing {
  int priority = 0;
  float yaw = 0;     ///< The way it looks: 0 along z, from behind the stuntman; 180 into his face.
  float pitch = 12;  ///< Degrees by which it looks down.
  float distance = 8;
  Vec3 offset = kZero;  ///< From the subject to the middle of the picture, in world space.
  float fieldOfView = 50;
  float blendSeconds = 1;  ///< Of the swing to this camera.
  Ref<Transform> subject;  ///< The stuntman's hips when empty, so that a fall stays in the picture.
};

/// The film set that every level is shot on: sky, camera, HUD, posing input, the stuntman and the triggers
/// that he sets off. A scene makes one, casts the stuntman, and then dresses and wires it.
class Set {
 public:
  Set(Scene& scene, SetSettings settings);

  /// Puts the stuntman on his path with a `Level` script, whose rig, handles, path and buttons are wired.
  /// Its cameras, its obstacle and the triggers are left to the scene.
  template <std::derived_from<Taluvex::StuntScript> Level>
  Ref<Level> Cast(const Role& role) {
    const Ref<Level> level = BringOnStuntman(role).Add<Level>();
    level->StageFields().speed = role.speed;
    // The rig of such a level is a component beside it.
    if constexpr (std::derived_from<Level, Taluvex::BaseClassCorvel>) {
      stuntman.object->Add<Taluvex::PlayerCommonElements>();
    }
    Wire(*level);
    if constexpr (std::derived_from<Level, Taluvex::PoseStunt>) LeaveOthersToAnimation(level->PosedLimbs());
    return level;
  }

  // The two halves of `Cast`, for a stuntman who is driven by something other than a `StuntScript`.
  SceneObject& BringOnStuntman(const Role& role);
  void FillRig(Taluvex::Rig& rig, const Taluvex::Limbs& handles);

  Ref<VirtualCamera> Film(const Framing& framing);
  /// The part of him that cameras follow, on his feet or fallen.
  Ref<Transform> Hips() const { return stuntman.bones[HumanBone::Hips]; }

  // Cues are gates that his carrier sets off, once, and not after a fall; what a cue sets off counts from the
  // moment that he crossed it. Their places are z coordinates on a path that heads along z, or else points
  // near the path.

  Event<>& OnReach(float z) { return OnReach(PointAtZ(z)); }
  Event<>& OnReach(Vec3 point) { return CueAt(path->ClosestDistance(point)); }
  /// The cue from which a slow-down of `slowSeconds` brings him to rest there.
  Event<>& ToFreezeAt(float z, float slowSeconds) { return ToFreezeAt(PointAtZ(z), slowSeconds); }
  Event<>& ToFreezeAt(Vec3 point, float slowSeconds);
  /// The cue that wins the stunt, with confetti. No hazard counts after it.
  Event<>& OnFinish(float z) { return OnFinish(PointAtZ(z)); }
  Event<>& OnFinish(Vec3 point);

  /// Makes him turn to the camera when he has won, for a level whose last camera is behind him.
  void TurnToCameraAtFinish();
  /// Sets his "Celebrate" when he has won, for a level whose script leaves his animation as it is.
  void CelebrateAtFinish();

  /// A trigger on `owner` that notices the first touch of the stuntman's body.
  template <class Shape>
  Ref<Taluvex::GenericTrigger> Sensor(SceneObject& owner, const Shape& shape) {
    return MakeTrigger(*Solid(owner, shape), kBodyTag);
  }

  /// Makes a box, sphere or rod of `owner` solid, and any touch of it a fall.
  template <class Shape>
  void Hazard(SceneObject& owner, const Shape& shape) {
    Solid(owner, shape);
    SoftHazard(owner, shape);
  }
  /// Makes any touch of such a shape a fall, but lets his body pass through it.
  template <class Shape>
  void SoftHazard(SceneObject& owner, const Shape& shape) {
    MakeHazard(*Sensor(owner, shape));
  }
  /// Makes any touch of a co-actor's body a fall. Nothing bounces off it.
  void Hazard(const Figure& figure);
  void MakeHazard(Taluvex::GenericTrigger& sensor);

  /// Raised by every click on Continue.
  Event<>& OnContinue() { return hud.continueButton->onClick; }
  /// Raised once, when the stunt is won.
  Event<>& OnWin() { return referee->finished; }
  /// Raised once, at the first touch of any hazard.
  Event<>& OnFall() { return referee->fell; }
  /// The usual wiring of that: he goes limp and is pushed with `force`.
  void KnockDown(Ref<Taluvex::StuntScript> level, float force);

  Scene& scene;
  Hud hud;
  Ref<Taluvex::EffectorManager> posing;
  Ref<Referee> referee;

  // Known once the stuntman is on.
  Ref<Path> path;
  Ref<Transform> carrier;  ///< His parent, which travels along the path.
  Figure stuntman;

 private:
  static constexpr const char* kBodyTag = "Player";

  static Ref<Taluvex::GenericTrigger> MakeTrigger(Collider& volume, std::string tag);

  void Wire(Taluvex::StuntScript& level);
  /// A pose level's fade gives weight to every limb. The targets of those that are not `posed` ride on their
  /// own tips, so that they follow the animation all the same.
  void LeaveOthersToAnimation(const Taluvex::Limbs& posed);
  void AddCueProbe();
  Event<>& CueAt(float distance);
  Vec3 PointAtZ(float z) const;

  float _speed = 0;
  Ref<CueProbe> _cueProbe;
  Ref<Template> _impact;
};

}  // namespace kit
