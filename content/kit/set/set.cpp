/*
 * Assembles the common parts of a scene and joins them by events. The constructor makes the
 * camera, HUD, posing input and referee; bringing on the stuntman adds the path, the carrier and
 * the figure, which the cue, finish and rig methods read, so they must come after it. Hazard
 * sensors and the finish cue report to the referee. Its fall event stops the posing, hides the
 * limb markers and switches off the cue probe, while its win event plays the confetti.
 */
#include "content/kit/set/set.h"

#include <algorithm>

#include "content/kit/set/pose_handle.h"
#include "content/kit/set/second_grab_nudge.h"
#include "game/progress/game_manager.h"
#include "platform/cameras/camera_director.h"
#include "platform/particles/stock_effects.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/environment.h"
#include "platform/tween/transform_tweens.h"

namespace kit {
namespace {

using namespace Taluvex;

void AddCamera(Scene& scene) {
  const Ref<SceneObject> camera = scene.Create("Main Camera");
  camera->Add<Camera>();
  camera->Add<CameraDirector>();
}

Rig RigOf(const Figure& figure) {
  // Relies on `figure.limbs` holding exactly these five in this order. Swapping two names would
  // still compile, but would pose the wrong limb.
  const auto& [leftLeg, rightLeg, leftArm, rightArm, head] = figure.limbs;
  return {.leftLegObject = leftLeg.object,
          .rightLegObject = rightLeg.object,
          .leftArmObject = leftArm.object,
          .rightArmObject = rightArm.object,
          .headObject = head.object,
          .leftFoot = leftLeg.bone,
          .rightFoot = rightLeg.bone,
          .leftHand = leftArm.bone,
          .rightHand = rightArm.bone,
          .head = head.bone,
          .colliders = figure.colliders};
}

void BuildImpact(SceneObject& root) {
  root.Add<ParticleSystem>(effects::Sparks());
}

}  // namespace

Set::Set(Scene& scene, SetSettings settings)
    : scene(scene),
      hud(MakeHud(scene, std::move(settings.objective))),
      posing(scene.Create("Posing")->Add<EffectorManager>()),
      referee(scene.Create("Referee")->Add<Referee>()),
      _impact(scene.assets.Make<Template>("Impact", BuildImpact)) {
  if (settings.isInPlayingOrder) scene.Create("GameManager")->Add<GameManager>();
  scene.Create("Environment")->Add<Environment>(settings.atmosphere);
  AddCamera(scene);
  // Hit boxes ride on the limbs, so without this they would knock against bodies and sensors.
  physics::SetTouchedLayers(kHandleLayer, 0);

  posing->object().Add<SecondGrabNudge>(posing, hud);
  posing->leftObject = hud.leftArrow;
  posing->rightObject = hud.rightArrow;
  // Hit boxes outlast their markers, and must not be dragged unseen.
  OnContinue().Add(posing, &Component::SetEnabled, false);
  OnFall().Add(posing, &Component::SetEnabled, false);
}

SceneObject& Set::BringOnStuntman(const Role& role) {
  _speed = role.speed;
  path = scene.Create("Path")->Add<Path>(role.path);
  carrier = scene.Create("Carrier", path->PointAt(0))->transform();
  carrier->SetRotation(path->RotationAt(0));
  stuntman = MakeFigure(carrier->object(), role.look, role.moves, {.name = "Stuntman", .posable = true});
  // Sensors compare this tag, and without it no hazard would notice him.
  for (const Ref<Collider>& collider : stuntman.colliders) collider->object().tag = kBodyTag;
  AddCueProbe();
  OnWin().Add(Emitter(carrier->object(), effects::Confetti(), {0, 1, 0}), &ParticleSystem::Play);
  return *stuntman.object;
}

void Set::AddCueProbe() {
  _cueProbe = carrier->object().CreateChild("Cue probe")->Add<CueProbe>();
  // In many levels the carrier travels on without him.
  OnFall().Add(Ref(&_cueProbe->object()), &SceneObject::SetActive, false);
}

void Set::FillRig(Rig& rig, const Limbs& handles) {
  // Replaces whatever `rig` held, so its list of hit boxes starts afresh. This must come before
  // the loop, since each handle is made from this rig.
  rig = RigOf(stuntman);
  for (const Limb limb : handles) {
    SceneObject& hitBox = PoseHandle::Make(rig, limb)->object();
    rig.hitBoxs.push_back(hitBox);
    OnFall().Add(Ref(&MarkerOf(hitBox.transform())), &SceneObject::SetActive, false);
  }
}

void Set::Wire(StuntScript& level) {
  Rig rig;
  FillRig(rig, level.LimbsWithHandles());
  level.BodyFields() = rig.Fields();
  const StuntScript::Stage stage = level.StageFields();
  stage.pathCreator = path;
  stage.continueButton = hud.continueButton;
  stage.uiButton = hud.continueRect;
  stage.OnFirstSequence.Add(&level, &StuntScript::FirstSequence);
  posing->ShowUpButton.Add(&level, &StuntScript::ActivateButton);
}

void Set::LeaveOthersToAnimation(const Limbs& posed) {
  const Rig rig = RigOf(stuntman);
  for (const Limb limb : kAllLimbs) {
    if (std::ranges::count(posed, limb) == 0) rig.Constraint(limb).target->SetParent(rig.Bone(limb));
  }
}

Ref<VirtualCamera> Set::Film(const Framing& framing) {
  const Ref<VirtualCamera> camera = scene.Create("Virtual Camera")->Add<VirtualCamera>();
  camera->transform().SetRotation(Euler({framing.pitch, framing.yaw, 0}));
  camera->priority = framing.priority;
  camera->follow = framing.subject ? framing.subject : Hips();
  camera->followOffset = framing.offset;
  camera->distance = framing.distance;
  camera->fieldOfView = framing.fieldOfView;
  camera->blendSeconds = framing.blendSeconds;
  // Level scripts aim cameras at his carrier, which is at his feet, or at his fallen body.
  camera->aimOffset = {0, 0.7f, 0};
  return camera;
}

Event<>& Set::ToFreezeAt(Vec3 point, float slowSeconds) {
  // Counts on the slow-down carrying him a sixth of the way that he would cover at full speed in
  // the same time. At 6 metres a second and a slow-down of 2 seconds that is 2 metres, so the cue
  // stands 2 metres of path before the point.
  const float coast = _speed * slowSeconds / 6;
  return CueAt(path->ClosestDistance(point) - coast);
}

Event<>& Set::OnFinish(Vec3 point) {
  OnReach(point).Add(referee, &Referee::CallFinish);
  // Gives back the win and not the cue, so whatever a scene adds to it stays silent when a fall
  // was decided first.
  return OnWin();
}

void Set::TurnToCameraAtFinish() {
  // Captures the figure and not `this`, because a scene may keep its `Set` as a local that is gone
  // by the time he wins. The camera's place is likewise read only then.
  OnWin().Add([figure = stuntman.object] {
    const Vec3 toCamera = Camera::Main()->transform().Position() - figure->transform().Position();
    // Dropping the height difference keeps him upright: a camera 8 metres ahead and 4 up is faced
    // as if it stood 8 metres ahead at his own height.
    tween::LookAt(figure->transform(), figure->transform().Position() + toCamera * Vec3(1, 0, 1), 0.6f);
  });
}

void Set::CelebrateAtFinish() {
  OnWin().Add(stuntman.animator, &Animator::SetBool, "Celebrate", true);
}

Event<>& Set::CueAt(float distance) {
  const Ref<SceneObject> gate = scene.Create("Cue", path->PointAt(distance));
  gate->transform().SetRotation(path->RotationAt(distance));
  const Ref<Cue> cue = gate->Add<Cue>();
  _cueProbe->cues.push_back(cue);
  return cue->reached;
}

Vec3 Set::PointAtZ(float z) const {
  constexpr int kHalvings = 20;
  float before = 0;
  float beyond = path->Length();
  // Each round halves the stretch that holds the wanted z, so z must rise along the path. On a
  // straight 24 metre path from 0, z 10 first lowers `beyond` to 12 and then raises `before` to 6;
  // after 20 rounds about 0.02 millimetres are left. A z past the end gives the end, and one
  // before the start gives a point that close to the start.
  for (int halving = 0; halving < kHalvings; ++halving) {
    const float middle = (before + beyond) / 2;
    (path->PointAt(middle).z < z ? before : beyond) = middle;
  }
  return path->PointAt(beyond);
}

Ref<GenericTrigger> Set::MakeTrigger(Collider& volume, std::string tag) {
  volume.SetTrigger(true);
  const Ref<GenericTrigger> trigger = volume.object().Add<GenericTrigger>();
  trigger->comparisonTag = std::move(tag);
  return trigger;
}

void Set::Hazard(const Figure& figure) {
  for (const Ref<Collider>& collider : figure.colliders) MakeHazard(*MakeTrigger(*collider, kBodyTag));
}

void Set::MakeHazard(GenericTrigger& sensor) {
  sensor.isParticleApplicable = true;
  sensor.hitParticlePrefab = {_impact};
  // Any number of sensors may report, and one may do so repeatedly, since the referee passes on
  // only the first call.
  sensor.onTriggerEnterCallback.Add(referee, &Referee::CallFall);
}

void Set::KnockDown(Ref<StuntScript> level, float force) {
  OnFall().Add(level, &StuntScript::RagdollControl, true);
  OnFall().Add(level, &StuntScript::ApplyForce, force);
}

}  // namespace kit
