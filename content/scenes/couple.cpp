/*
 * Stages a leap between a bride and a groom, in which the stuntman freezes in mid-air and has to
 * touch the groom but not the bride. Couple casts the level, and the helpers then fill in its
 * fields and hook up its callbacks. Touching the groom's sensor throws him, and a tagged part of
 * him then sets off the cake's sensor and launches it. The course doubles back to the bride, where
 * a last sensor calls the finish. Because the helpers read what earlier ones stored in the level,
 * their order matters.
 */
#include "levels/scripted/couple.h"

#include "content/kit/palette.h"
#include "content/kit/places/gardens/wedding_garden.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/set/group.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/particles/stock_effects.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::Level13;

// He takes off at 8.2, freezes at 10 and lands at 12.65, so the freeze falls inside the first hop
// and short of the couple at 11. The cake's centre is only 0.05 before the landing, so it must be
// gone by then.
constexpr float kSpeed = 4;
constexpr float kTakeOff = 8.2f;
constexpr float kStandstill = 10;
constexpr float kAltar = 11;
constexpr float kCake = 12.6f;
/// Where the 2 s of the resume leave him.
constexpr float kLanding = 12.65f;

// She is a little nearer than he is, so a leg that is stuck out to each side meets her first.
const Vec3 kBride{-1, 0, kAltar - 0.15f};
// Seen from the bride he is 1.85 to the right and 0.25 further on, and atan(1.85 / 0.25) is about
// 82 degrees, hence kFacingGroom. Moving either of them changes that angle.
const Vec3 kGroom{0.85f, 0, kAltar + 0.1f};
constexpr float kFacingGroom = 82;

// Metres that each steps forward for the kiss, and where that leaves her suitor.
constexpr float kBrideStep = 0.42f;
// At his heading of 82 - 180 = -98 degrees, 0.8 metres come to about -0.79 in x and -0.11 in z.
// That takes him from {0.85, 11.1} to {0.06, 10.99}, which is kKissingSpot.
constexpr float kGroomStep = 0.8f;
const Vec3 kKissingSpot{0.06f, 0, kAltar};

constexpr Color kCream = Rgb(0xfff6e8);
constexpr Color kIcing = Rgb(0xff8fbd);

/// Out between the couple, and back to the bride.
BezierPath Course() {
  // The legs end at z = 8.2, 12.65, 12.95 and 11, so the last one goes backwards for 1.95 metres,
  // over ground that he has already passed.
  return paths::Hops(
      kZero, {{{0, 0, kTakeOff}}, {{0, 0, kLanding}, 0.7f}, {{0, 0, kLanding + 0.3f}}, {kKissingSpot, 0.9f}});
}

Pose Puckering(float step) {
  Pose pose = poses::Standing();
  pose.offset.z = step;
  // The head gives back the 14 degrees that the spine leans, so the face stays level.
  pose.spine.pitch = 14;
  pose.head.pitch = -14;
  pose.arms = {.swing = -30, .spread = 18, .bend = 15};
  return pose;
}

/// A kiss `step` metres ahead, with one heel in the air, after a turn to the right by `turn`.
AnimationClip Kiss(float step, float turn = 0) {
  Pose kissing = Puckering(step);
  kissing.hips.turn = turn;
  kissing.leftLeg = {.swing = -15, .bend = 70};
  Pose swooning = kissing;
  swooning.head.lean = 10;
  swooning.leftLeg.bend = 100;
  return Loop(1.2f, {{0, kissing}, {0.6f, swooning}});
}

Figure Lover(Scene& scene, const Look& look, Vec3 at, float turn, float step) {
  const AnimatorController moves = AnimatorController(clips::Idle(), "IdleLook")
                                       .When("KissAttempt", Hold(Puckering(0)), {.fade = 0.6f})
                                       .When("KissAny", Kiss(step), {.fade = 0.6f});
  return MakeFigure(*scene.Create("Lover", at), look, moves, {.turn = turn});
}

/// A sensor from the knees to the head, which leans with the figure.
Ref<Taluvex::GenericTrigger> BodySensor(Set& set, const Figure& figure) {
  return set.Sensor(figure.Bone(HumanBone::Spine),
                    shape::Rod{.from = kDown * 0.3f, .to = kUp * 0.7f, .radius = 0.22f});
}

Figure Bride(Scene& scene) {
  Look look = looks::Girl();
  look.shirt = look.trousers = look.shoes = kWhite;
  look.legwear = Legwear::LongSkirt;
  look.belt = kIcing;
  const Figure bride = Lover(scene, look, kBride, kFacingGroom, kBrideStep);

  MeshBuilder veil;
  veil.Ellipsoid({.at = {0, -0.1f, -0.22f}, .size = {0.5f, 0.75f, 0.2f}, .turn = {14, 0, 0}});
  for (float heading = 0; heading < 360; heading += 40) {
    const Vec3 at = AngleAxis(heading, kUp) * Vec3(0, 0.19f, 0.17f);
    veil.Sphere({.at = at, .radius = 0.05f, .color = kIcing, .segments = 6});
  }
  Prop(bride.Bone(HumanBone::Head), "Veil", veil);
  return bride;
}

/// Three tiers on a stand, in the way of anyone who sails past the groom.
Ref<SceneObject> WeddingCake(Set& set) {
  MeshBuilder model;
  model.Cone({.at = kUp * 0.15f, .radius = 0.3f, .topRadius = 0.1f, .height = 0.3f, .color = palette::kGold});
  const Ref<SceneObject> cake = set.scene.Create("Cake", {0, 0, kCake});
  for (int tier = 0; tier < 3; ++tier) {
    const float radius = 0.5f - 0.13f * tier;
    const Vec3 at = kUp * (0.45f + 0.3f * tier);
    model.Cylinder({.at = at, .radius = radius, .height = 0.3f, .color = kCream})
        .Torus({.at = at + kUp * 0.13f, .radius = radius, .thickness = 0.08f, .color = kIcing});
    // A box 1.7 radii wide is a compromise for a round tier: its sides lie 0.85 radii out, inside
    // the icing, and its corners about 1.2 radii out, beyond it.
    set.Hazard(*cake, shape::Box{.at = at, .size = {1.7f * radius, 0.3f, 1.7f * radius}});
  }
  model.Sphere({.at = kUp * 1.27f, .radius = 0.09f, .color = Rgb(0xe5283c)});
  Prop(*cake, "Tiers", model);
  Solid(*cake, shape::Box{.at = kUp * 0.15f, .size = {0.45f, 0.3f, 0.45f}});
  // Its forward axis aims the pushes: the groom clips it, and comes down clear of the stuntman's landing.
  cake->transform().SetRotation(Euler({0, -8, 0}));
  // Heavy, so that it goes where it is launched, whoever runs into it.
  HeldBody(*cake, 250)->angularDrag = 1;
  return cake;
}

// The body must stop being kinematic first, since a kinematic one does not move by its velocity.
// The velocities are set, not added, so a second launch replaces the first.
void Launch(Rigidbody& cake, Vec3 velocity) {
  cake.SetKinematic(false);
  cake.SetVelocity(velocity);
  cake.SetAngularVelocity({0, 0, -6});
}

/// Leaves a puddle of cream where the cake has come down.
void Splat(Scene& scene, const Transform& cake) {
  MeshBuilder cream;
  cream.Dome({.size = {1, 0.3f, 1}, .color = kCream});
  for (int blob = 0; blob < 6; ++blob) {
    const Vec3 at = AngleAxis(65.f * blob, kUp) * kForward * (0.4f + 0.05f * blob);
    cream.Dome({.at = at, .size = {0.35f, 0.14f, 0.35f}, .color = blob % 2 ? kCream : kIcing});
  }
  const Ref<SceneObject> puddle = Prop(scene, "Cream", cream, cake.Position() * Vec3(1, 0, 1));
  Emitter(*puddle, effects::Puff(kCream), kUp * 0.3f)->Play();
}

// The pitch runs through 0, -90, -270 and -360 and so keeps turning one way; the last value is
// upright again. Half of the turn falls in the 0.3 s of the tuck. The "Landed" event at the last
// key is what WireEnding listens for.
AnimationClip BackFlip() {
  const auto tucked = [](float pitch) {
    return Pose{.aloft = true,
                .hips = {.pitch = pitch},
                .spine = {.pitch = 25},
                .arms = {.swing = 50, .spread = 18, .bend = 70},
                .legs = {.swing = 100, .spread = 8, .bend = 120}};
  };
  Pose landed = poses::Standing();
  landed.hips = {.pitch = -360};
  const Pose crouching = poses::Crouching();
  return Clip({{0, crouching}, {0.22f, crouching}, {0.45f, tucked(-90)}, {0.75f, tucked(-270)}, {1, landed}})
      .WithEvent(1, "Landed");
}

// For the kiss he needs no step, as the path itself ends on kKissingSpot. His turn is 82 - 195 =
// -113 degrees, to the left, 15 more than the groom's -98.
AnimatorController Moves() {
  const Pose ready{.aloft = true,
                   .arms = {.swing = 150, .spread = 55, .bend = 25},
                   .legs = {.toe = 25},
                   .leftLeg = {.swing = 5, .spread = 6, .bend = 12},
                   .rightLeg = {.swing = 50, .spread = 12, .bend = 105}};
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run().Lasting(0.62f))
      .When("Jump", Clip({{0, poses::Airborne()}, {0.15f, ready}}), {.fade = 0.1f})
      .When("JumpBack", BackFlip(), {.fade = 0.08f})
      .When("KissAny", Kiss(0, kFacingGroom - 195), {.fade = 0.4f});
}

void CastCouple(Set& set, Ref<Level13> level) {
  const Figure bride = Bride(set.scene);
  set.MakeHazard(*BodySensor(set, bride));
  level->npcGirlTransform = bride.object->transform().Parent();

  const Figure groom = Lover(set.scene, looks::Villain(), kGroom, kFacingGroom - 180, kGroomStep);
  level->npcBoyTransform = groom.object->transform().Parent();
  level->npcBoyColliders = groom.colliders;
  level->gentrigger = BodySensor(set, groom);

  ParticleEffect hearts = effects::Hearts();
  hearts.looping = true;
  // The offset puts the hearts at x = 0.06 - 0.35 = -0.29, about midway between the suitor and the
  // bride, whose own step brings her to -0.58.
  level->kissParticle = Emitter(*set.scene.Create("Kiss", kKissingSpot), hearts, {-0.35f, 1.9f, 0});
}

/// A kick sends the groom into the cake, which flies up and comes down after him.
void WireKick(Set& set, Ref<Level13> level) {
  const auto stars = Emitter(level->npcBoyTransform->object(), effects::Sparks(), kUp * 1.2f);
  const auto kick = [level, stars, referee = set.referee](Ref<SceneObject>) {
    if (level->HasFallen()) return;
    referee->ClearOfHazards();
    stars->Play();
    level->BoyRagdollControl(true);
    level->ApplyForceOnBoy(15);
  };
  level->gentrigger->onTriggerEnterCallback.Add(level, kick);

  const auto bump = set.Sensor(*level->obstacle, shape::Sphere{.at = kUp * 0.6f, .radius = 0.6f});
  // The tag lets the groom's parts set off the cake, but not the stuntman's. The groom's colliders
  // must already be in the level here, or none of them would get it.
  bump->comparisonTag = "Groom";
  for (const Ref<Collider>& part : level->npcBoyColliders) part->object().tag = bump->comparisonTag;
  bump->onTriggerEnterCallback.Add([cake = level->obstacle->Get<Rigidbody>()](Ref<SceneObject>) {
    // With gravity at 9.81, 7.6 upwards gives about 1.55 s until it is back at its starting
    // height, in which it drifts some 0.8 to the right and 1.3 onwards.
    Launch(*cake, {0.5f, 7.6f, 0.85f});
  });
}

void WireEnding(Set& set, Ref<Level13> level) {
  const auto arrival = set.Sensor(*set.scene.Create("Last trigger", kKissingSpot), shape::Sphere{.at = kUp});
  arrival->onTriggerEnterCallback.Add(set.referee, &Referee::CallFinish);
  level->lastTrigger = arrival->object();
  // The course passes this spot on the way out as well as ending here. The sensor therefore starts
  // inactive, or the outward leap could already call the finish.
  level->lastTrigger->SetActive(false);
  set.OnWin().Add(level, &Level13::Celebrate);

  Event<>& landed = set.stuntman.animator->On("Landed");
  landed.Add([scene = Ref(&set.scene), cake = level->obstacle] {
    if (cake->IsActive()) Splat(*scene, cake->transform());
  });
  landed.Add(level, &Level13::ActiveRun);
}

void PlaceCameras(Set& set, Level13& level) {
  level.vCam1 = set.Film({.priority = 2, .yaw = -5, .pitch = 14, .distance = 8, .offset = {0, 0.2f, 1}});
  level.vCam2 = set.Film({.pitch = 4, .distance = 8, .offset = {0, 0.05f, 0}, .fieldOfView = 34});
  // It keeps the kiss in the picture, whoever gets it, and the loser beyond.
  const auto stuntmanAndKiss = Group(set.scene, {set.Hips(), level.kissParticle->transform().Parent()});
  level.vCam3 = set.Film({.yaw = -12,
                          .pitch = 14,
                          .distance = 7.4f,
                          .offset = {-0.05f, 0.85f, 0},
                          .fieldOfView = 44,
                          .subject = stuntmanAndKiss->transform()});
}

}  // namespace

void Couple(Scene& scene) {
  Set set(scene, {.objective = "Stick out your right foot and kick the villain into the cake!",
                  .atmosphere = places::WeddingSunset()});
  places::WeddingGarden(scene, kAltar);
  FilmCrew(scene, {-5.5f, 0, kAltar + 2}, {0, 0, kAltar});

  const auto level = set.Cast<Level13>({.path = Course(), .speed = kSpeed, .moves = Moves()});
  // The cake and the couple come first: PlaceCameras needs the kiss emitter's parent, and WireKick
  // needs the cake, the groom's colliders and his sensor.
  level->obstacle = WeddingCake(set);
  CastCouple(set, level);
  set.posing->isAngularOffsetExist = true;
  PlaceCameras(set, *level);

  set.ToFreezeAt(kStandstill, Level13::kSlowDownSeconds).Add(level, &Level13::SecondSequence);
  WireKick(set, level);
  WireEnding(set, level);
  set.KnockDown(level, 9);
  // The cake's own sensor answers only to the groom, so a fall needs this launch. It is lower than
  // the kick's but faster along the course, 2 against 0.85.
  set.OnFall().Add([cake = level->obstacle->Get<Rigidbody>()] { Launch(*cake, {0.3f, 3.5f, 2}); });
}

}  // namespace level_scenes
