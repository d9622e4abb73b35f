/*
 * Stages a flight through a hanging pinata: the stuntman springs up, glides level over the stick
 * that a blindfolded granny holds across his way, and comes down to a run and a celebration beside
 * a dancing baby. Small helpers build the pieces and Pinata() joins them. The level component has
 * to exist before the helpers that fill its fields, and Granny before the stick that hangs from
 * her hand. From then on control runs through events: points on the path, the pinata's sensor and
 * a fall call the methods bound here.
 */
#include "levels/scripted/pinata.h"

#include "content/kit/palette.h"
#include "content/kit/places/gardens/party_garden.h"
#include "content/kit/props/gags/dizzy_stars.h"
#include "content/kit/props/gags/pinata_donkey.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/striped_rod.h"
#include "content/kit/set/group.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelSeven;

// Places along z, in the order he passes them. Course() uses them as successive path points with
// the pinata, at 15.15, between the standstill and the landing, so they have to stay in ascending
// order. He freezes 1 short of the stick (12.6 against 13.6).
constexpr float kTakeOff = 11;
constexpr float kStandstill = 12.6f;
constexpr float kStick = 13.6f;
constexpr float kLanding = 18;
constexpr float kFinish = 20;
constexpr float kGlideHeight = 0.96f;

/// So far beyond the stick that his legs get to the one before his fists get to the other.
const Vec3 kPinata{0, 1.8f, 15.15f};

/// A steep spring, and then a level glide through the pinata.
BezierPath Course() {
  // The last point lies 1 beyond kFinish, at 21, so the finish trigger at 20 is passed in mid-path
  // and does not depend on reaching the very end.
  return BezierPath({{.straight = true},
                     {.at = {0, 0, kTakeOff}, .out = Vec3(0, 0.5f, 0.4f)},
                     {.at = {0, kGlideHeight, kStandstill}, .straight = true},
                     {.at = {0, kGlideHeight, kPinata.z}},
                     {.at = {0, 0, kLanding}, .straight = true, .in = Vec3(0, 0.5f, -0.8f)},
                     {.at = {0, 0, kFinish + 1}}});
}

AnimatorController Moves() {
  Pose flailing = poses::Diving();
  flailing.head = {.pitch = -50, .turn = 20};
  flailing.arms = {.spread = 8, .bend = 6};
  flailing.leftArm = {.swing = 96};
  flailing.rightArm = {.swing = 76};
  flailing.rightLeg = {.swing = 72, .bend = 5};
  flailing.leftLeg = {.swing = -8, .bend = 15};
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run())
      .When("PINATABREAK", Hold(flailing))
      .When("Celebrate", clips::Celebrate());
}

/// With her stick's arm swung up by `swing` degrees; at 115 the stick is level.
Pose Wielding(float swing, float stoop = 0) {
  return {.spine = {.pitch = stoop},
          .head = {.pitch = -10},
          .leftArm = {.swing = 20, .spread = 55, .bend = 40},
          .rightArm = {.swing = swing},
          .legs = {.swing = 3, .spread = 10, .bend = 6, .flat = true}};
}

/// She takes three wild swipes, and then gropes for the pinata with the stick held out across his way.
AnimatorController GrannyMoves() {
  // Each swipe raises the stick 0.35 s after its start and brings it down at 0.52 s, so starts 0.6
  // s apart keep the keys in ascending order: 0.35, 0.52, 0.95, 1.12, 1.55, 1.72. The clip begins
  // and ends at a swing of 115, which is also the first key of "Grope", so the one state passes
  // into the other without a jerk.
  std::vector<PoseKey> swipes{{0, Wielding(115)}};
  for (const float start : {0.f, 0.6f, 1.2f}) {
    swipes.push_back({start + 0.35f, Wielding(195, -10)});
    swipes.push_back({start + 0.52f, Wielding(100, 22)});
  }
  swipes.push_back({2, Wielding(115)});
  return AnimatorController(Loop(1.6f, {{0, Wielding(175)}, {0.8f, Wielding(190, -4)}}))
      .When("Slam", Clip(swipes), {.then = "Grope"})
      .Add("Grope", Loop(0.5f, {{0, Wielding(115)}, {0.25f, Wielding(116)}}))
      .When("CLAP", clips::Clap())
      .When("Celebrate", clips::Cheer());
}

Figure BlindfoldedGranny(SceneObject& cast) {
  Look look = looks::Granny();
  look.glasses = false;
  // She stands to the left of the path and, turned by 90 degrees, faces across it with her right
  // side towards him. Her body is therefore set 0.19 beyond kStick, as the arm with the stick is
  // on the near side.
  const Figure granny =
      MakeFigure(cast, look, GrannyMoves(),
                 {.name = "Granny", .at = {-1.15f, 0, kStick + 0.19f}, .turn = 90, .ragdoll = false});
  Prop(granny.Bone(HumanBone::Head), "Blindfold",
       MeshBuilder().Cylinder({.at = {0, 0.03f, 0.005f},
                               .radius = 0.25f,
                               .height = 0.11f,
                               .color = palette::kGold,
                               .round = 0.02f}));
  return granny;
}

/// Its forward axis points along his path, so that he tumbles on over it.
Ref<SceneObject> Stick(Set& set, SceneObject& hand) {
  // In the hand's own space. The striped part starts 0.1 below the hand, and a thinner grip runs
  // through the fist from 0.1 above to 0.1 below. The same rod is the hazard, so the grip is not
  // part of it.
  const shape::Rod stick{.from = kDown * 0.1f, .to = kDown * 1.45f, .radius = 0.075f, .color = Rgb(0x1d2444)};
  const MeshBuilder model =
      props::StripedRod(stick, 7, Rgb(0xffe135))
          .Rod({.from = -stick.from, .to = stick.from, .radius = 0.04f, .color = stick.color})
          .Sphere({.at = stick.to, .radius = stick.radius, .color = stick.color});
  // The tilt of 25 degrees is why the stick is level at an arm swing of 115 and not of 90. Change
  // it, and the swings in GrannyMoves() have to change too.
  const Ref<SceneObject> object = Prop(hand, "Stick", model, kZero, {0, -90, -25});
  set.Hazard(*object, stick);
  return object;
}

void HangPinata(Set& set, Ref<LevelSeven> level) {
  const PinataDonkey donkey = MakePinataDonkey(set.scene, kPinata, -50);
  Solid(*donkey.whole, donkey.body);
  const auto sensor = set.Sensor(*donkey.whole, donkey.body);
  sensor->onTriggerEnterCallback.Add(level, &LevelSeven::PinataBreak);
  // A fall turns the sensor off, so that a body tumbling on into the pinata does not count as a
  // hit.
  set.OnFall().Add(sensor, &Component::SetEnabled, false);
  level->solidPinata = donkey.whole->transform();
  level->brokernPinataHolder = donkey.broken->transform();
  level->brokenColliders = {sensor->object().Get<Collider>()};
  level->glowParticlePrefab = donkey.glow;
}

/// It waits for the sweets, and then dances through them to the stuntman's side.
Figure Baby(Scene& scene, SceneObject& cast, LevelSeven& level) {
  // Both the baby's place and the first point of its path, so the dance sets off without a jump.
  const Vec3 start{-1.3f, 0, 14.8f};
  const Figure baby =
      MakeFigure(cast, looks::Baby(), AnimatorController(clips::Wave()).When("DANCE", clips::Dance()),
                 {.name = "Baby", .at = start, .turn = 35, .ragdoll = false});
  Prop(baby.Bone(HumanBone::Head), "Party Hat",
       MeshBuilder().Cone({.at = kUp * 0.58f, .radius = 0.2f, .height = 0.5f, .color = Rgb(0xff5fa2)}));
  level.babyObject = baby.object;
  level.babyPath = scene.Create("Baby's Path")
                       ->Add<Path>(BezierPath::Smooth(
                           {start, {-0.8f, 0, 17}, {-1.3f, 0, 19}, {-0.9f, 0, kFinish + 0.6f}}));
  return baby;
}

void PlaceCameras(Set& set, LevelSeven& level) {
  level.vCam1 = set.Film(
      {.priority = 3, .yaw = -10, .pitch = 10, .distance = 11, .offset = {0, 0.3f, 1.5f}, .fieldOfView = 40});
  level.vCam2 = set.Film({.yaw = -114, .pitch = 3, .distance = 5.7f, .offset = {0, 0, 0.58f}});
  level.vCam3 =
      set.Film({.yaw = 192, .pitch = 9, .distance = 6.8f, .offset = {0, 0.3f, 0}, .blendSeconds = 4.2f});
}

}  // namespace

void Pinata(Scene& scene) {
  Set set(scene, {.objective = "Stretch out flat like a superhero to fly over Granny's stick!",
                  .atmosphere = places::PartyAfternoon()});
  places::PartyGarden(scene, kPinata);
  // Multiplying by (1, 0, 1) drops the height, which gives the crew the spot on the ground below
  // the pinata: (0, 0, 15.15).
  FilmCrew(scene, {-4, 0, 24}, kPinata * Vec3(1, 0, 1));

  const auto level = set.Cast<LevelSeven>({.path = Course(), .moves = Moves()});
  SceneObject& cast = *scene.Create("Cast");
  const Figure granny = BlindfoldedGranny(cast);
  const Figure baby = Baby(scene, cast, *level);
  HangPinata(set, level);
  level->grannyAnimator = granny.animator;
  level->obstacle = Stick(set, granny.Bone(HumanBone::RightHand));
  level->successTarget = Group(scene, {set.Hips(), baby.object->transform()});
  PlaceCameras(set, *level);

  set.ToFreezeAt(kStandstill, LevelSeven::kSlowDownSeconds).Add(level, &LevelSeven::SecondSequence);
  // Called at 17.1, while he is still coming down, so that the run is under way by the time he
  // touches the ground at 18.
  set.OnReach(kLanding - 0.9f).Add(level, &LevelSeven::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelSeven::Celebrate);
  set.CelebrateAtFinish();
  set.KnockDown(level, 8);
  DizzyAfterFall(set);
}

}  // namespace level_scenes
