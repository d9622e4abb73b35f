#include "levels/pose/sandwich.h"

#include "content/kit/palette.h"
#include "content/kit/places/indoors/breakfast_table.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/finish_line.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/particles/stock_effects.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelFatSandwich;

const Vec3 kSandwich = LevelFatSandwich::kEscapeSpot;
constexpr float kStandstill = 5.3f;
constexpr float kFinish = 13.5f;
constexpr paths::Leap kLeap{
    .takeOff = 2.4f, .landing = 10, .height = 1.1f, .end = kFinish + 0.3f, .start = -7};

constexpr float kChefX = -2.2f;
const Vec3 kSliceSize{1.35f, 1.25f, 0.16f};

/// Upright, with its middle on the origin and its rounded crust at the top.
MeshBuilder Slice() {
  const std::vector<Vec2> outline{{-0.44f, -0.5f}, {0.44f, -0.5f}, {0.47f, -0.45f}, {0.45f, 0.16f},
                                  {0.52f, 0.26f},  {0.5f, 0.4f},   {0.32f, 0.49f},  {0, 0.52f},
                                  {-0.32f, 0.49f}, {-0.5f, 0.4f},  {-0.52f, 0.26f}, {-0.45f, 0.16f},
                                  {-0.47f, -0.45f}};
  return MeshBuilder()
      .Add(MeshBuilder().Extrude({.outline = outline, .depth = 1, .color = Rgb(0xc47f36)}),
           {.scale = kSliceSize})
      .Add(MeshBuilder().Extrude({.outline = outline, .depth = 1, .color = Rgb(0xffe7b0)}),
           {.scale = kSliceSize * Vec3(0.88f, 0.88f, 1.1f)});
}

/// The lower slice with its cheese, lettuce and tomatoes, which lacks only a filling.
MeshBuilder OpenSandwich() {
  MeshBuilder sandwich;
  sandwich
      .Cone({.at = {0, 0.03f, 0},
             .radius = 1.1f,
             .topRadius = 1.25f,
             .height = 0.06f,
             .color = Rgb(0x3f7fe0),
             .segments = 20})
      .Add(Slice(), {.at = {0, 0.13f, 0}, .turn = {90, 90, 0}})
      .Box({.at = {0, 0.23f, 0}, .size = {1.15f, 0.03f, 1.15f}, .turn = {0, 40, 0}, .color = Rgb(0xffc21f)});
  for (float heading = 0; heading < 360; heading += 40) {
    const Vec3 out = AngleAxis(heading, kUp) * kForward;
    sandwich.Ellipsoid({.at = out * 0.55f + kUp * 0.28f,
                        .size = {0.42f, 0.12f, 0.48f},
                        .turn = {8, heading, 14},
                        .color = palette::kLeafGreen.Shaded(1.15f),
                        .segments = 7});
  }
  for (const Vec3 at : {Vec3(0.45f, 0.37f, 0.35f), Vec3(-0.45f, 0.37f, 0.3f), Vec3(0.42f, 0.37f, -0.35f),
                        Vec3(-0.42f, 0.37f, -0.35f)}) {
    sandwich.Cylinder({.at = at, .radius = 0.27f, .height = 0.08f, .color = Rgb(0xe8392e), .segments = 12})
        .Disc({.at = at + kUp * 0.045f, .radius = 0.2f, .color = Rgb(0xff7a5c), .segments = 12});
  }
  return sandwich;
}

/// Face down above the sandwich, with his hips at `height`.
Pose BellyFlop(float height) {
  return {.offset = {0, height - skeleton::kHipsHeight, -kChefX - 0.05f},
          .aloft = true,
          .hips = {.pitch = 90},
          .head = {.pitch = -50},
          .arms = {.swing = -15, .spread = 110, .bend = 15},
          .legs = {.swing = -8, .spread = 18, .bend = 50, .toe = 30}};
}

/// He hangs in the air for as long as the stuntman takes to get through, and then drops.
AnimatorController ChefMoves() {
  Pose ready = poses::Standing();
  ready.arms = {.spread = 70, .bend = 60};
  Pose eager = ready;
  eager.legs = {.swing = 14, .spread = 8, .bend = 28, .flat = true};
  // Tilted, so that the camera sees the face of the slice and not just its crust.
  Pose hanging = BellyFlop(2.51f);
  hanging.hips.pitch = 82;
  hanging.spine.turn = -10;
  const Pose landed = BellyFlop(0.98f);
  Pose kicking = landed;
  kicking.leftLeg.bend = 40;
  kicking.rightLeg.bend = -30;
  return AnimatorController(Loop(0.7f, {{0, ready}, {0.35f, eager}}))
      .When("interact",
            Clip({{0, eager},
                  {0.45f, hanging},
                  {1.05f, hanging},
                  {1.3f, landed},
                  {1.42f, BellyFlop(1.12f)},
                  {1.54f, landed}}),
            {.then = "pleased"})
      .Add("pleased", MirroredLoop(0.8f, {{0, kicking}}));
}

/// A sandwich man who takes his job literally: he wears the upper slice on his front.
Figure Chef(Set& set) {
  const Look look{.build = Build::Heavy,
                  .shirt = kWhite,
                  .motif = Motif::Buttons,
                  .trim = palette::kInk,
                  .belt = palette::kBlue,
                  .trousers = Rgb(0x35508f),
                  .moustache = true,
                  .blush = true};
  const Figure chef = MakeFigure(*set.scene.Create("Kitchen staff", kSandwich), look, ChefMoves(),
                                 {.name = "Chef", .at = {kChefX, 0, 0}, .turn = 90, .ragdoll = false});
  Prop(chef.Bone(HumanBone::Head), "Toque",
       MeshBuilder()
           .Cylinder({.at = {0, 0.26f, 0}, .radius = 0.19f, .height = 0.26f, .segments = 10})
           .Ellipsoid({.at = {0, 0.44f, 0}, .size = {0.56f, 0.28f, 0.56f}, .segments = 10}));
  const auto slice = Prop(chef.Bone(HumanBone::Spine), "Upper slice", Slice(), {0, -0.1f, 0.42f});
  set.SoftHazard(*slice, shape::Box{.size = kSliceSize * Vec3(0.92f, 1, 1)});
  return chef;
}

/// Pinned face down between the slices, with his head and his feet sticking out.
Pose Pinned() {
  return {.offset = {0, 0.38f - skeleton::kHipsHeight, 0.28f},
          .aloft = true,
          .hips = {.pitch = 90},
          .head = {.pitch = -55},
          .arms = {.swing = 165, .spread = 35, .bend = 10},
          .legs = {.spread = 12, .toe = 45}};
}

AnimatorController Moves() {
  // Head and feet up, each foot at its own height, so that their handles stand apart.
  const Pose swallowDive{.aloft = true,
                         .hips = {.pitch = 88},
                         .spine = {.pitch = -34},
                         .head = {.pitch = -20},
                         .arms = {.swing = -35, .spread = 55, .bend = 10},
                         .legs = {.spread = 8, .toe = 35},
                         .leftLeg = {.swing = -48, .bend = 62},
                         .rightLeg = {.swing = -20, .bend = 4}};
  Pose level = swallowDive;
  level.offset.y = -0.57f;
  Pose paddling = Pinned();
  paddling.head.turn = 25;
  paddling.leftArm = {.swing = 30, .spread = 10};
  paddling.rightArm = {.swing = -20};
  return AnimatorController(clips::Idle())
      .When("run", clips::Run())
      .When("interact", Clip({{0, poses::Crouching()}, {0.22f, level}}), {.fade = 0.1f})
      .When("fail", Hold(Pinned()), {.fade = 0.01f})
      .Add("escape", MirroredLoop(0.5f, {{0, paddling}}))
      .When("celebrate", clips::Celebrate());
}

ParticleEffect Toot() {
  ParticleEffect cloud = effects::Puff(Rgb(0xb5dc5a));
  cloud.rate = 16;
  cloud.duration = 1.2f;
  cloud.direction = {0, -0.5f, -1};
  cloud.spread = 30;
  cloud.lifetime = {0.9f, 1.5f};
  return cloud;
}

/// Once a fall has slid him into the bread, it holds him there. His carrier may run on without him: a fall
/// stops only the latest resume, and a double click on Continue leaves an earlier one running.
struct HeldByTheBread final : Component {
  void OnLateFrame() override {
    isHeld = isHeld || glm::distance(transform().Position(), kSandwich) < kReached;
    if (isHeld) transform().SetPosition(kSandwich);
  }

  static constexpr float kReached = 0.001f;  ///< Metres.
  bool isHeld = false;
};

void PlaceCameras(Set& set, LevelFatSandwich& level) {
  level.vCam1 =
      set.Film({.priority = 3, .yaw = -12, .pitch = 13, .distance = 8.5f, .offset = {0, 0.1f, 1.5f}});
  // From the side and a little above, so that his height reads against the bread's, with the chef whole.
  level.vCam2 = set.Film({.priority = 2,
                          .yaw = -90,
                          .pitch = 10,
                          .distance = 9.2f,
                          .offset = {0, 0.3f, 0.6f},
                          .blendSeconds = 1.3f});
  level.vCam3 = set.Film({.priority = 1,
                          .yaw = -165,
                          .pitch = 9,
                          .distance = 6.5f,
                          .offset = {0, 0.7f, 0},
                          .blendSeconds = 2.6f});
  // When he has won, the sandwich behind him shows below the end panel.
  level.vCam3->aimOffset = {0, 1.5f, 0};
}

}  // namespace

void Sandwich(Scene& scene) {
  Set set(scene, {.objective = "Get your head and both feet down to fit under the bread!",
                  .atmosphere = places::KitchenLight()});
  places::BreakfastTable(scene);
  FinishLine(scene, {.at = {0, 0, kFinish - 0.5f}});
  FilmCrew(scene, {0.5f, 0, 24}, kSandwich);
  const Figure chef = Chef(set);

  const auto level =
      set.Cast<LevelFatSandwich>({.path = paths::WithLeap(kLeap), .speed = 6.5f, .moves = Moves()});
  level->obstacle = Prop(scene, "Sandwich", OpenSandwich(), kSandwich);
  level->fattyAnimator = chef.animator;
  level->fattyDuration = 1.25f;
  level->fart = Emitter(chef.Bone(HumanBone::Hips), Toot(), {0, -0.1f, -0.3f});
  level->fartTImer = 2.5f;
  PlaceCameras(set, *level);

  set.ToFreezeAt(kStandstill, level->SlowDownSeconds()).Add(level, &LevelFatSandwich::SecondSequence);
  set.OnReach(kLeap.landing - 1).Add(level, &LevelFatSandwich::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelFatSandwich::Celebrate);
  set.TurnToCameraAtFinish();
  set.OnFall().Add(level, &LevelFatSandwich::RagdollControl, true);
  const Ref<HeldByTheBread> hold = level->object().Add<HeldByTheBread>();
  hold->SetEnabled(false);
  set.OnFall().Add(hold, &Component::SetEnabled, true);
}

}  // namespace level_scenes
