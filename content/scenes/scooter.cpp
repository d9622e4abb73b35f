/*
 * Stages a chase in which a lady on a mobility scooter drives the stuntman to a garden wall, where
 * he kicks off and leapfrogs her. The path takes him up the wall and back to the standstill. From
 * there the clips and gravity bring him down, and an event in the last clip ends the scene. The
 * lady is not steered by his progress: she covers a fixed way in a fixed time, so her speed, the
 * path and the lengths of the clips depend on one another. Scooter() builds the pieces and fills
 * the level component before it binds the triggers.
 */
#include "levels/pose/scooter.h"

#include "content/kit/places/gardens/walled_garden.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/vehicles/road_vehicles.h"
#include "content/kit/props/vehicles/rolling_wheels.h"
#include "content/kit/set/camera_swing.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelMobilityScooter;

// The standstill lies between the take-off and the wall, so he passes z = 13.6 twice: once in the
// leap and again on his way back.
constexpr float kTakeOff = 12.6f;
constexpr float kWall = 15.3f;
constexpr float kStandstill = 13.6f;
/// Where he lands on the wall.
const Vec3 kFoothold{0, 0.85f, kWall - 0.42f};

constexpr float kLadyStart = -3;
/// Leaves her head just short of his legs at the standstill: the pose fades too soon for a longer way.
constexpr float kLadySpeed = 3.665f;
constexpr float kDeck = 0.24f;

/// He leaps at the wall and kicks off it again. The path ends 1 m up, which his drop then takes away.
BezierPath Course() {
  // Between the two points at the wall he climbs straight up from 0.75 to 1.05, at z = 14.88. The
  // path then doubles back to the standstill without turning him, which is left to the clips.
  return BezierPath({{.straight = true},
                     {.at = {0, 0, kTakeOff}, .out = Vec3(0, 0.5f, 0.7f)},
                     {.at = kFoothold - kUp * 0.1f, .straight = true, .in = Vec3(0, -0.1f, -0.6f)},
                     {.at = kFoothold + kUp * 0.2f, .straight = true},
                     {.at = {0, 1, kStandstill}}});
}

void FitWheels(SceneObject& scooter) {
  constexpr float kRadius = 0.17f;
  // One wheel and its mirror image make a pair that turns as a single prop. The pair sits one
  // radius above the ground, so that it touches it, and RollingWheels is given the same radius so
  // that the turning fits the way covered.
  const MeshBuilder pair = MeshBuilder().Add(props::Wheel(kRadius, 0.12f), {.at = kRight * 0.34f}).MirrorX();
  std::vector<Ref<Transform>> axles;
  for (const float z : {-0.25f, 0.8f})
    axles.push_back(Prop(scooter, "Wheels", pair, {0, kRadius, z})->transform());
  scooter.Add<RollingWheels>(axles, kRadius);
}

Ref<SceneObject> MobilityScooter(Set& set) {
  constexpr Color kPaint = Rgb(0x14b8b0);
  constexpr Color kTrim = Rgb(0x39405c);
  const shape::Box deck{
      .at = {0, kDeck - 0.06f, 0.3f}, .size = {0.62f, 0.14f, 1.5f}, .color = kPaint, .round = 0.06f};
  const shape::Box seat{
      .at = {0, kDeck + 0.15f, -0.08f}, .size = {0.56f, 0.32f, 0.55f}, .color = kPaint, .round = 0.08f};
  const shape::Box backrest{
      .at = {0, kDeck + 0.52f, -0.3f}, .size = {0.5f, 0.5f, 0.12f}, .color = kTrim, .round = 0.05f};
  // The riding pose puts the hands at kHandlebars for a figure of normal size. Scaling by Granny's
  // size and adding the height she sits at brings the bar to where her fists really are.
  const Vec3 grip = poses::kHandlebars * looks::Granny().size + kUp * kDeck;
  const shape::Rod tiller{
      .from = {0, kDeck, 0.8f}, .to = {0, grip.y, grip.z}, .radius = 0.055f, .color = kPaint};
  const shape::Box basket{
      .at = {0, 0.62f, 0.9f}, .size = {0.44f, 0.26f, 0.3f}, .color = Rgb(0xd9a35b), .round = 0.04f};

  MeshBuilder model;
  // The order matters: MirrorX() doubles what has been added so far, here the right half of the
  // handlebar and the right-hand light. The parts on the centre line follow it, or they would be
  // laid over themselves.
  model.Rod({.from = tiller.to, .to = grip + kRight * 0.08f, .radius = 0.03f, .color = kTrim})
      .Box({.at = {0.18f, kDeck + 0.12f, -0.36f}, .size = {0.12f, 0.07f, 0.03f}, .color = Rgb(0xff3b3b)})
      .MirrorX()
      .Box(deck)
      .Box(seat)
      .Box(backrest)
      .Limb(tiller)
      .Box(basket)
      .Limb({.from = basket.at, .to = basket.at + Vec3(0.16f, 0.24f, 0.1f), .color = Rgb(0xf0c070)})
      .Sphere(
          {.at = basket.at + Vec3(-0.1f, 0.14f, 0), .radius = 0.1f, .color = Rgb(0x6cc94a), .segments = 8});

  // The hazards below reuse the shapes of the model. The handlebar, the lights, the wheels and the
  // load in the basket are left out, so touching those does not count.
  const Ref<SceneObject> scooter = Prop(set.scene, "Scooter", model, {0, 0, kLadyStart});
  for (const shape::Box& box : {deck, seat, backrest, basket}) set.Hazard(*scooter, box);
  set.Hazard(*scooter, tiller);
  FitWheels(*scooter);
  return scooter;
}

/// Seats her on the scooter, with her head and body as hazards.
Ref<Animator> Lady(Set& set, SceneObject& scooter) {
  Look look = looks::Granny();
  look.mood = Mood::Wicked;
  const Figure lady = MakeFigure(scooter, look, AnimatorController(clips::Ride()),
                                 {.name = "Lady", .at = {0, kDeck, 0}, .ragdoll = false});
  // A tenth larger than the head, to leave a small margin around it. The rod for the body reaches
  // half the length of the torso up from the spine bone, and her arms and legs have no hazard.
  set.Hazard(lady.Bone(HumanBone::Head), shape::Sphere{.radius = skeleton::kHeadRadius * 1.1f});
  set.Hazard(lady.Bone(HumanBone::Spine),
             shape::Rod{.to = kUp * (skeleton::kTorso / 2), .radius = skeleton::kTrunkRadius});
  return lady.animator;
}

/// The clip with the whole figure turned about the upright as `turns` say, in degrees.
AnimationClip Turned(const AnimationClip& clip, std::vector<Track::Key> turns = {{0, {0, 180, 0}}}) {
  // Works on a copy of the tracks, so the clip passed in stays as it was. The turn goes on a track
  // of its own for the whole body, and with the default single key he faces backwards throughout.
  std::vector<Track> tracks = clip.Tracks();
  tracks.push_back({.target = "Body", .keys = std::move(turns)});
  const AnimationClip turned(std::move(tracks));
  // A clip built from bare tracks does not loop, so that has to be restored. Nothing else is
  // carried over, which is why ComeDown() adds its event after turning and not before.
  return clip.Loops() ? turned.Looped() : turned;
}

AnimationClip BackingAway() {
  const Pose step{.hips = {.pitch = -10},
                  .arms = {.swing = 70, .spread = 25, .bend = 45},
                  .leftLeg = {.swing = -30, .bend = 35, .toe = 20},
                  .rightLeg = {.swing = 25, .bend = 10}};
  Pose hop = step;
  hop.offset.y = 0.06f;
  hop.leftLeg = {.swing = 5, .bend = 20};
  hop.rightLeg = {.swing = 20, .bend = 90};
  return Turned(MirroredLoop(0.44f, {{0, step}, {0.11f, hop}}));
}

// Both the last key of the kick and the first of the drop, so that the cut between those clips
// does not show. A change here alters both.
Pose Dangling() {
  return {.offset = {0, 0.52f, 0},
          .aloft = true,
          .head = {.pitch = 12},
          .arms = {.swing = 20, .spread = 115, .bend = 25},
          .legs = {.spread = 9, .bend = 6, .toe = 20}};
}

/// He scrabbles at the wall, looks round, and kicks off it to face her.
AnimationClip KickOffTheWall() {
  const Pose clawing{.aloft = true,
                     .head = {.pitch = -15},
                     .arms = {.spread = 22, .bend = 30},
                     .leftArm = {.swing = 150},
                     .rightArm = {.swing = 100, .bend = 50},
                     .leftLeg = {.swing = 5, .bend = 25},
                     .rightLeg = {.swing = 50, .bend = 110}};
  Pose coiled = clawing;
  coiled.head = {.turn = 70};
  // Both legs are now bent alike, ready to push off together.
  coiled.leftLeg = coiled.rightLeg;
  const AnimationClip clip = Clip({{0, clawing},
                                   {0.2f, Mirrored(clawing)},
                                   {0.4f, clawing},
                                   {0.6f, Mirrored(clawing)},
                                   {0.85f, coiled},
                                   {1.14f, Dangling()}});
  // The second key holds him facing the wall until 0.88 s. Without it the turn would be spread
  // over the whole clip. He is round by 1.12 s, just before the dangling pose at 1.14 s.
  return Turned(clip, {{0, kZero}, {0.88f, kZero}, {1.12f, {0, 180, 0}}});
}

/// Until she has reached him his legs part only enough to make up for the fading of the player's pose, which
/// alone can save him.
AnimationClip ComeDown() {
  Pose parted = Dangling();
  parted.legs.spread = 15;
  Pose straddling = Dangling();
  // Lifts him 0.18 higher than when dangling, while the legs open to 75 degrees between 0.075 and
  // 0.14 s. He stays so until 0.35 s as she passes beneath, and then sinks to the ground.
  straddling.offset.y = 0.7f;
  straddling.legs.spread = 75;
  const AnimationClip clip = Clip({{0, Dangling()},
                                   {0.04f, parted},
                                   {0.075f, parted},
                                   {0.14f, straddling},
                                   {0.35f, straddling},
                                   {0.75f, poses::Standing()},
                                   {0.95f, poses::Crouching()},
                                   {1.2f, poses::Standing()}});
  // The event has to come before the clip ends at 1.2 s. Scooter() ends the scene on it, and binds
  // nothing else to the finish.
  return Turned(clip).WithEvent(1.15f, "Landed");
}

// Each transition names the state it starts from, so the first "run" leads from backing away to
// fleeing and the second from the wall to the drop. The drop has no fade, because its parting of
// the legs is timed to hundredths of a second. The run is the one clip used without a turn, since
// there he faces the way he is going.
AnimatorController Moves() {
  // "run" is asked for twice, to flee and after Continue, so the states cannot simply answer to the bools.
  return AnimatorController(Turned(clips::Idle()))
      .Add("backing away", BackingAway())
      .Add("fleeing", clips::Run())
      .Add("leaping", KickOffTheWall())
      .Add("coming down", ComeDown(), {.then = "celebrate"})
      .Add("celebrate", Turned(clips::Celebrate()))
      .Add({.from = "idle", .to = "backing away", .when = "back_run"})
      .Add({.from = "backing away", .to = "fleeing", .when = "run", .fade = 0.25f})
      .Add({.from = "fleeing", .to = "leaping", .when = "interact"})
      .Add({.from = "leaping", .to = "coming down", .when = "run", .fade = 0});
}

void PlaceCameras(Set& set, LevelMobilityScooter& level) {
  // The first camera is soon left standing, and pans as the chase goes by.
  level.vCam1 = set.Film(
      {.priority = 3, .yaw = -156, .pitch = 10, .distance = 11.5f, .offset = {0, 0, -1}, .fieldOfView = 46});
  level.vCam1->lookAt = set.carrier;
  level.vCam1->damping = 0.1f;
  level.vCam2 =
      set.Film({.priority = 2, .yaw = -13, .pitch = 15, .distance = 6.4f, .offset = {0, -0.35f, -0.3f}});
  level.vCam3 = set.Film({.priority = 1, .yaw = -10, .pitch = 8, .distance = 7, .offset = {0, 0.3f, 0}});
  // The path leaves him at the standstill, but he comes down at kLanding, so the aim is moved by
  // the difference.
  level.vCam3->aimOffset = {0, 0.3f, LevelMobilityScooter::kLanding - kStandstill};
}

}  // namespace

void Scooter(Scene& scene) {
  Set set(scene, {.objective = "Kick both feet out to the sides to leapfrog Granny!",
                  .atmosphere = places::GardenDay()});
  FilmCrew(scene, {-5, 0, 7}, {0, 0, kStandstill});

  const auto level = set.Cast<LevelMobilityScooter>({.path = Course(), .moves = Moves()});
  level->wallRB = places::WalledGarden(scene, kWall);
  // Set before the lines that follow, which take the scooter's transform and seat the lady on it.
  level->obstacle = MobilityScooter(set);
  level->ladyTransform = level->obstacle->transform();
  level->ladyAnimator = Lady(set, *level->obstacle);
  // Way divided by speed: she starts at -3, and every 3.665 from there to kDriveEnd adds a second.
  // This holds for a drive at a steady speed.
  level->ladyDuration = (LevelMobilityScooter::kDriveEnd - kLadyStart) / kLadySpeed;
  // The script says when gravity takes hold of him.
  for (const Ref<Collider>& part : set.stuntman.colliders) part->AttachedBody()->SetGravity(false);
  set.posing->isAngularOffsetExist = true;
  PlaceCameras(set, *level);

  // A point and not a distance along z. It is no corner of the path, but lies on the straight
  // climb between the two points at the wall, so he does pass through it.
  set.OnReach(kFoothold).Add(level, &LevelMobilityScooter::SecondSequence);
  set.stuntman.animator->On("Landed").Add(set.referee, &Referee::CallFinish);
  set.KnockDown(level, -1);
  // Takes the camera from the level as it is now, so PlaceCameras() has to come first.
  SwingOn(set.OnFall(), level->vCam2,
          {.yaw = -24, .pitch = 14, .distance = 8.5f, .offset = {0, 0.5f, 0}, .seconds = 3});
}

}  // namespace level_scenes
