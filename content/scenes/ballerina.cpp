/*
 * Builds a theatre scene in which the stuntman leaps between two dancers who kick in from either
 * side. Small helpers make the poses, clips and hazards, and Ballerina() joins them up, casting
 * the level first because the dancers and cameras are stored in it. From then on his progress
 * along the path drives the scene: a freeze in mid-leap at 10.4, ActiveRun at 13.7, just short of
 * the landing, and the finish at 21.7.
 */
#include "levels/pose/ballerina.h"

#include "content/kit/palette.h"
#include "content/kit/places/indoors/theatre.h"
#include "content/kit/props/gags/dizzy_stars.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/kit/star_mesh.h"
#include "content/scenes/scene_list.h"

namespace level_scenes {
namespace {

using namespace kit;
using enum HumanBone;
using Taluvex::LevelBallerina;

// The kickers stand 0.5 beyond this, at 10.9, and the theatre and the film crew take their places
// from the kickers. The leap has literal distances of its own, so keep this between 7.6 and 14, or
// the freeze no longer falls in mid-air.
constexpr float kStandstill = 10.4f;
constexpr float kKickers = kStandstill + 0.5f;
constexpr float kKickersX = 1.5f;
constexpr paths::Leap kLeap{.takeOff = 7.6f, .landing = 14, .height = 0.78f, .end = 22};
/// Where he finishes, in a spotlight.
constexpr float kBow = kLeap.end - 0.3f;

Look BallerinaLook(Color skin, Color hair) {
  constexpr Color tutu = Rgb(0xffa6d2);
  return {.size = 1.12f,
          .skin = skin,
          .shirt = tutu,
          .sleeves = Sleeves::None,
          .motif = Motif::Necklace,
          .legwear = Legwear::Tutu,
          .trousers = tutu,
          .shoes = tutu,
          .hair = Hair::Bun,
          .hairColor = hair,
          .blush = true};
}

/// On her toes, with her arms in a ring above her head.
Pose OnPointe() {
  return {.head = {.pitch = -6}, .arms = {.spread = 140, .bend = 35}, .legs = {.turn = 25, .toe = 50}};
}

// Only the lean to one side is keyed, since the loop mirrors it for the other.
AnimationClip Sway() {
  Pose leaning = OnPointe();
  leaning.spine.lean = 12;
  leaning.head.lean = 8;
  return MirroredLoop(2, {{0, leaning}});
}

// The two keys differ by a full turn of the hips and nothing else, so the loop closes without a
// jump. At 0.9 s a turn she spins at 400 degrees a second.
AnimationClip Pirouette() {
  Pose first = OnPointe();
  first.rightLeg = {.swing = 60, .turn = 45, .bend = 115};
  Pose last = first;
  last.hips.turn = 360;
  return Clip({{0, first}, {0.9f, last}}).Looped();
}

/// Her right leg and her wand go out to the side, and stay there until the stuntman is past.
std::vector<PoseKey> RightKick() {
  const Pose kicking{.hips = {.lean = -14},
                     .spine = {.lean = 14},
                     .head = {.turn = 25},
                     .leftArm = {.spread = 150, .bend = 30},
                     .rightArm = {.spread = 136},
                     .legs = {.toe = 50},
                     .leftLeg = {.spread = -14},
                     .rightLeg = {.swing = 84, .turn = 90}};
  // Repeating the pose at 0.3 and 1.3 holds the kick for a whole second. Without the second key
  // she would start to lower her leg as soon as it was up.
  return {{0, OnPointe()}, {0.3f, kicking}, {1.3f, kicking}, {1.7f, OnPointe()}};
}

AnimatorController BallerinaMoves() {
  // RightKick() gives a fresh vector, so its keys can be mirrored in place. Any change to the
  // right kick, timing included, carries over to the left.
  std::vector<PoseKey> leftKick = RightKick();
  for (PoseKey& key : leftKick) key.pose = Mirrored(key.pose);
  // Either kick hands over to the dance, which names no successor and loops.
  return AnimatorController(Sway())
      .Add("kick_right", Clip(RightKick()), {.then = "dance"})
      .Add("kick_left", Clip(leftKick), {.then = "dance"})
      .Add("dance", Pirouette());
}

void GiveWand(Set& set, SceneObject& hand) {
  const shape::Rod stick{.to = kDown * 0.21f, .radius = 0.02f};
  // This ball is not drawn. It stands in for the star as a hazard, while the stick serves as both
  // model and hazard.
  const shape::Sphere tip{.at = stick.to, .radius = 0.11f};
  const MeshBuilder star = StarMesh(0.15f, Rgb(0x7ff0ff));
  const auto wand = Prop(hand, "Wand",
                         MeshBuilder()
                             .Rod(stick)
                             .Add(star, {.at = tip.at + kForward * 0.022f})
                             .Add(star, {.at = tip.at + kBack * 0.022f, .turn = {0, 180, 0}}));
  set.Hazard(*wand, stick);
  set.Hazard(*wand, tip);
}

/// Makes the limbs that she puts in his way dangerous.
void MakeKickHurt(Set& set, const Figure& kicker, bool kicksRight) {
  using namespace skeleton;
  // The flag must agree with the clip that she plays, because the limbs on her other side get no
  // hazard here.
  set.Hazard(kicker.Bone(kicksRight ? RightUpperLeg : LeftUpperLeg),
             shape::Rod{.to = kDown * kThigh, .radius = kLegRadius});
  set.Hazard(kicker.Bone(kicksRight ? RightLowerLeg : LeftLowerLeg),
             shape::Rod{.to = kDown * kShin, .radius = kLegRadius});
  set.Hazard(kicker.Bone(kicksRight ? RightFoot : LeftFoot),
             shape::Box{.at = kShoeCentre, .size = kShoeSize * 0.9f});
  set.Hazard(kicker.Bone(kicksRight ? RightLowerArm : LeftLowerArm),
             shape::Rod{.to = kDown * kForearm, .radius = kArmRadius});
  GiveWand(set, kicker.Bone(kicksRight ? RightHand : LeftHand));
}

void CastBallerinas(Set& set, LevelBallerina& level) {
  SceneObject& company = *set.scene.Create("Ballerinas");
  const AnimatorController moves = BallerinaMoves();
  // Transform and animator are pushed together, so one index finds both. The order of the calls
  // below counts: the kickers become 0 and 1, the pair for the finish 2 and 3.
  const auto bringOn = [&](const Look& look, Vec3 at) {
    const Figure figure = MakeFigure(company, look, moves, {.name = "Ballerina", .at = at, .ragdoll = false});
    level.ballerinaTransform.push_back(figure.object->transform());
    level.ballerinaAnimator.push_back(figure.animator);
    return figure;
  };
  const Look fair = BallerinaLook(kFairSkin, Rgb(0xffd45e));
  const Look dark = BallerinaLook(kDarkSkin, palette::kInk);
  // The dancer at -x kicks with her right leg and the one at +x with her left, so both reach in
  // towards the middle, where he comes through.
  MakeKickHurt(set, bringOn(fair, {-kKickersX, 0, kKickers}), true);
  MakeKickHurt(set, bringOn(dark, {kKickersX, 0, kKickers}), false);
  // The pair that the finish brings on are made up as the kickers, each on her own side, so that he ends the
  // scene with the dancers he slipped between.
  bringOn(fair, {-1.4f, 0, kLeap.end + 0.3f}).object->SetActive(false);
  bringOn(dark, {1.4f, 0, kLeap.end + 0.3f}).object->SetActive(false);
}

AnimatorController Moves() {
  // The widest shape he could bring to the gap, which the player has to fold up. From take-off to
  // the standstill is 2.8, about half a second at speed 5.5, so the 0.35 s that the star takes to
  // open fit in.
  const Pose star{
      .aloft = true, .arms = {.spread = 92, .bend = 4}, .legs = {.spread = 52, .bend = 4, .toe = 30}};
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run())
      .When("Jump", Clip({{0, poses::Airborne()}, {0.35f, star}}))
      .When("Celebrate", clips::Celebrate());
}

void PlaceCameras(Set& set, LevelBallerina& level) {
  level.vCam1 = set.Film({.priority = 4, .pitch = 11, .distance = 8, .offset = {0, 0.1f, 1.5f}});
  // A cut, as a swing would take the camera through the curtains.
  level.vCam2 = set.Film({.priority = 3, .yaw = 180, .pitch = 3, .distance = 7.5f, .blendSeconds = 0});
  level.vCam3 =
      set.Film({.priority = 2, .yaw = 176, .pitch = 17, .distance = 7.6f, .offset = {-0.2f, 0.65f, 0}});
  level.vCam4 = set.Film({.priority = 1, .yaw = 180, .pitch = 8, .distance = 7.4f, .offset = {0, 0.5f, 0}});
}

}  // namespace

void Ballerina(Scene& scene) {
  Set set(scene, {.objective = "Pull your arms and legs in to slip between the ballerinas!",
                  .atmosphere = places::Footlights()});
  places::Theatre(scene, kKickers + 1.2f, kBow);
  FilmCrew(scene, {0, 0, kLeap.end + 8.6f}, {0, 0, kKickers});

  const auto level =
      set.Cast<LevelBallerina>({.path = paths::WithLeap(kLeap), .speed = 5.5f, .moves = Moves()});
  CastBallerinas(set, *level);
  level->ballerinaDelay = 1.2f;
  // A kick sends him off at a slant, so that he lands across the picture.
  level->obstacle = Aim(scene, "Kick", AngleAxis(38, kUp));
  level->hitParticle = DizzyStars(set.stuntman);
  set.posing->isAngularOffsetExist = true;
  PlaceCameras(set, *level);

  set.ToFreezeAt(kStandstill, level->SlowDownSeconds()).Add(level, &LevelBallerina::SecondSequence);
  set.OnReach(kLeap.landing - 0.3f).Add(level, &LevelBallerina::ActiveRun);
  set.OnFinish(kBow).Add(level, &LevelBallerina::Celebrate);
  set.KnockDown(level, 9);
}

}  // namespace level_scenes
