/*
 * Builds the restaurant level: a runner comes down the aisle, leaps, and is frozen in the air
 * between two waiters with loaded trays. The constants at the top tie the run, the leap and the
 * waiters' walks together, so a change to one moves the others with it. `Waiters` makes the set
 * and the level first, because the helpers for the waiters, the table and the cameras write what
 * they create into that level. Events at points of the course then lead the level from the frozen
 * pose to the landing and the finish. The cake is one list of dishes, used both for a tray and for
 * the table.
 */
#include "levels/scripted/waiters.h"

#include "content/kit/places/indoors/restaurant.h"
#include "content/kit/props/gags/dizzy_stars.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/particles/stock_effects.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::Level10;

// He runs towards -x, down the aisle half way between the ends of the waiters' walks.
constexpr float kAisle = (Level10::kWaiterOneEndZ + Level10::kWaiterTwoEndZ) / 2;
constexpr float kStart = 10.5f;
constexpr float kTakeOff = 3;
// Has to lie between the take-off at 3 and the landing at -2.6, so that he is in the air when he
// is frozen.
constexpr float kStandstill = 0.75f;
constexpr float kLanding = -2.6f;
constexpr float kFinish = -8;
// The leap is measured along the run, and he runs towards -x, so each x changes sign: he starts at
// -10.5, takes off at -3 and lands at 2.6. The path ends at 9, one unit past the finish at 8, so
// that he still has course under him when he gets there.
constexpr paths::Leap kLeap{.takeOff = -kTakeOff,
                            .landing = -kLanding,
                            .height = 0.75f,
                            .end = 1 - kFinish,
                            .start = -kStart,
                            .heading = -90,
                            .shift = {0, 0, kAisle}};
constexpr float kSpeed = 5;

constexpr float kWalkSpeed = 1;
constexpr float kWaiterStandstill = 1.17f;  ///< From the aisle.
// Times the walk against the run, with both at constant speed. He covers 10.5 - 0.75 = 9.75 at
// speed 5 in 1.95 seconds, in which a waiter walks 1.95. A start 1.17 + 1.95 = 3.12 from the aisle
// therefore leaves the waiter 1.17 short of it at the standstill.
constexpr float kWaiterStart = kWaiterStandstill + kWalkSpeed * (kStart - kStandstill) / kSpeed;

constexpr float kTrayRadius = 0.3f;
constexpr float kDishMass = 0.9f;
constexpr Color kSilver = Rgb(0xd5dde6);
constexpr Color kIcing = Rgb(0xff9ec7);
constexpr Color kCream = Rgb(0xfff5df);

/// One thing on a tray, or the tray itself. Its origin is in the middle of its drum.
struct Dish {
  MeshBuilder model;
  float radius;
  // How far the next dish is raised. It counts the drum alone, not what sticks out above it.
  float height;
};

Dish Platter() {
  constexpr float kThickness = 0.05f;
  return {
      MeshBuilder().Cylinder({.radius = kTrayRadius, .height = kThickness, .color = kSilver, .segments = 16}),
      kTrayRadius, kThickness};
}

// The cream band is 0.012 wider than the icing, so that it shows around the side. It reaches from
// 0.055 to 0.115, just over the top of the tier at 0.11.
Dish CakeTier(float radius) {
  constexpr float kHeight = 0.22f;
  MeshBuilder tier;
  tier.Cylinder({.radius = radius, .height = kHeight, .color = kIcing, .segments = 14})
      .Cylinder({.at = {0, 0.085f, 0},
                 .radius = radius + 0.012f,
                 .height = 0.06f,
                 .color = kCream,
                 .segments = 14});
  // Six balls, centred on the side of the tier so that half of each shows. The loop stops short of
  // 360, which would put a second ball on the one at 0.
  for (float heading = 0; heading < 360; heading += 60) {
    tier.Sphere({.at = Euler({0, heading, 0}) * kForward * radius,
                 .radius = 0.035f,
                 .color = Rgb(0xd91e45),
                 .segments = 5});
  }
  return {tier, radius, kHeight};
}

// The cream dome starts at the top of the cone and is left out of the height, so a jelly stacked
// on this one sinks into the cream.
Dish Jelly(float radius, Color flavour) {
  constexpr float kHeight = 0.2f;
  return {
      MeshBuilder()
          .Cone({.radius = radius,
                 .topRadius = radius * 0.85f,
                 .height = kHeight,
                 .color = flavour,
                 .segments = 8})
          .Dome({.at = {0, kHeight / 2, 0}, .size = {radius, 0.07f, radius}, .color = kCream, .segments = 8}),
      radius, kHeight};
}

std::vector<Dish> BirthdayCake() {
  // Listed from the bottom up, since each dish is stacked on those before it. The heights add up
  // to 0.05 + 4 * 0.22 = 0.93.
  return {Platter(), CakeTier(0.28f), CakeTier(0.24f), CakeTier(0.2f), CakeTier(0.15f)};
}

std::vector<Dish> Jellies() {
  return {Platter(), Jelly(0.27f, Rgb(0x5fd35a)), Jelly(0.22f, Rgb(0xffc72e))};
}

/// How a waiter carries his dishes.
struct Service {
  // The standing and walking poses both use this arm unchanged, which is what lets `tray` be a
  // fixed point. Change the two together.
  Arm rightArm;
  Vec3 tray;  ///< The middle of its underside, on his hand.
  std::vector<Dish> dishes;
};

// The standing pose is the base of the walk: `stepping` copies it and replaces the legs alone, so
// head, hips and arms stay as they are from key to key.
AnimatorController WaiterMoves(const Arm& carrying) {
  // He glides, with his hips at one height, so that the hand stays under the tray.
  const Pose standing{.offset = {0, -0.02f, 0},
                      .aloft = true,
                      .head = {.pitch = -16},
                      .leftArm = {.swing = -45, .turn = 70, .bend = 85},
                      .rightArm = carrying,
                      .legs = {.swing = 12, .bend = 24, .flat = true}};
  const Leg ahead{.swing = 20, .bend = 6, .flat = true};
  const Leg behind{.swing = -10, .bend = 12, .flat = true};
  const Leg planted = standing.legs;
  const Leg lifted{.swing = 30, .bend = 62};
  const auto stepping = [&](const Leg& left, const Leg& right) {
    Pose pose = standing;
    // `planted` is already a copy of the shared leg pose, so that pose is cleared before each leg
    // gets its own.
    pose.legs = {};
    pose.leftLeg = left;
    pose.rightLeg = right;
    return pose;
  };
  // The second half of the loop repeats the first with the legs exchanged. At a walking speed of
  // 1, its 0.8 seconds cover 0.8, or 0.4 a step.
  return AnimatorController(Hold(standing))
      .When("Walk", Loop(0.8f, {{0, stepping(ahead, behind)},
                                {0.2f, stepping(planted, lifted)},
                                {0.4f, stepping(behind, ahead)},
                                {0.6f, stepping(lifted, planted)}}))
      .When("Celebrate", clips::Celebrate());
}

/// Stacks the dishes on a waiter's hand. Each is a hazard, and flies off by itself in a fall.
void LoadTray(Set& set, Level10& level, SceneObject& waiter, const Service& service) {
  // The tray is a child of the figure's object and not of a hand bone, so the animation does not
  // carry it along.
  const Ref<SceneObject> tray = waiter.CreateChild("Tray", service.tray);
  float top = 0;
  for (const Dish& dish : service.dishes) {
    // A dish has its origin in its middle, so it goes half its height above the stack so far. For
    // the cake, the platter is centred at 0.025, the first tier at 0.05 + 0.11 = 0.16 and the
    // second at 0.38.
    const Ref<SceneObject> piece = Prop(*tray, "Dish", dish.model, kUp * (top + dish.height / 2));
    // A square stands in for the round dish. At 1.7 radii it is narrower than the dish's full
    // width of 2, while its corners reach about 1.2 radii from the middle.
    const shape::Box within{.size = {dish.radius * 1.7f, dish.height, dish.radius * 1.7f}};
    level.brokenColliders.push_back(Solid(*piece, within));
    set.SoftHazard(*piece, within);
    HeldBody(*piece, kDishMass)->angularDrag = 0.5f;
    top += dish.height;
  }
  level.trays.push_back(tray);
}

// What the level needs of a waiter: the transform that places him and the colliders of his figure.
struct Waiter {
  Ref<Transform> transform;
  Taluvex::Colliders colliders;
};

/// Brings on a waiter who walks to the aisle from `side` of it along z, which is 1 or -1.
Waiter HireWaiter(Set& set, Level10& level, float side, const Look& look, const Service& service) {
  // The root holds his place in the room and the figure hangs below it in "Model", so moving the
  // root takes the body and the tray along together.
  const Ref<SceneObject> root = set.scene.Create("Waiter", {0, 0, kAisle + side * kWaiterStart});
  const Figure figure = MakeFigure(*root->CreateChild("Model"), look, WaiterMoves(service.rightArm),
                                   {.turn = side > 0 ? 180.f : 0.f});
  LoadTray(set, level, *figure.object, service);
  set.Hazard(figure);
  // His legs start with the level's first sequence, not when the scene is built.
  level.OnFirstSequence.Add(figure.animator, &Animator::SetBool, "Walk", true);
  return {root->transform(), figure.colliders};
}

// Waiter one comes from the -z side with the cake held high, at 1.8, and waiter two from the +z
// side with the jellies low, at 0.88. `level.trays` is filled in the order of hiring.
void HireWaiters(Set& set, Level10& level) {
  Look tall = looks::Waiter();
  tall.size = 1.12f;
  const Waiter one = HireWaiter(set, level, -1, tall,
                                {.rightArm = {.swing = 125, .turn = 8, .bend = 15},
                                 .tray = {0.16f, 1.8f, 0.5f},
                                 .dishes = BirthdayCake()});
  level.waiterOneTransform = one.transform;
  level.w1Colliders = one.colliders;

  Look bald = looks::Waiter();
  bald.size = 0.92f;
  bald.skin = kFairSkin;
  bald.hair = Hair::Bald;
  const Waiter two = HireWaiter(set, level, 1, bald,
                                {.rightArm = {.swing = 45, .turn = 10, .bend = 20},
                                 .tray = {0.12f, 0.88f, 0.52f},
                                 .dishes = Jellies()});
  level.waiterTwoTransform = two.transform;
  level.w2Colliders = two.colliders;

  // Worked out from waiter two's walk, but it fits both. They start equally far from the aisle,
  // and the aisle is half way between their ends, so the two walks are equally long.
  level.walkDuration = (kAisle + kWaiterStart - Level10::kWaiterTwoEndZ) / kWalkSpeed;
  level.power = 220;
}

/// Granny waits by the finish for her cake, which is served if he leaves it whole.
void BirthdayTable(Set& set, Level10& level) {
  const Vec3 at{kFinish + 2.4f, 0, kAisle + 1.85f};
  const Ref<SceneObject> table = places::DiningTable(set.scene, at);
  // Marks the spot on the table top where a cake can stand.
  level.referenceTrans = table->CreateChild("Place", kUp * places::kDiningTableHeight)->transform();

  // This cake is a single model, as nothing has to fly off it. Its origin is at its underside,
  // unlike a dish's. Lowering it by its height of 0.93 and one more puts even its top a full unit
  // below the floor.
  MeshBuilder cake;
  float top = 0;
  for (const Dish& dish : BirthdayCake()) {
    cake.Add(dish.model, {.at = kUp * (top + dish.height / 2)});
    top += dish.height;
  }
  // Until then it is kept out of sight, under the floor.
  level.plateRef = Prop(set.scene, "Cake", cake, at + kDown * (top + 1))->transform();

  const Figure granny = places::DinnerGuest(set.scene, looks::Granny(), at + Vec3(0.55f, 0, 0.85f), -125);
  set.OnWin().Add(granny.animator, &Animator::SetBool, "Celebrate", true);
  set.OnWin().Add(Emitter(*table, effects::Puff(kCream), {0, 1.1f, 0}), &ParticleSystem::Play);
  set.OnWin().Add(Emitter(*table, effects::Hearts(), {0, 1.6f, 0}), &ParticleSystem::Play);
}

// The jump passes from an ordinary airborne pose to the greedy one in 0.17 seconds, well before
// the standstill: from take-off to there is 2.25, or 0.45 seconds at full speed.
AnimatorController Moves() {
  // He leans in for a lick of the cake, which swings a foot out towards the jellies.
  const Pose greedy{.aloft = true,
                    .hips = {.lean = -10},
                    .spine = {.lean = -20},
                    .head = {.turn = -20},
                    .leftArm = {.spread = 42, .bend = 10},
                    .rightArm = {.spread = 55, .bend = 20},
                    .legs = {.toe = 20},
                    .leftLeg = {.spread = 20, .bend = 15},
                    .rightLeg = {.spread = 26, .bend = 8}};
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run())
      .When("Jump", Clip({{0, poses::Airborne()}, {0.17f, greedy}}), {.fade = 0.1f})
      .When("Celebrate", clips::Celebrate());
}

// The first camera looks along his heading of -90, from behind him, and is the one given a
// priority here. The other two look back at him from the front.
void PlaceCameras(Set& set, Level10& level) {
  level.vCam1 = set.Film(
      {.priority = 3, .yaw = -90, .pitch = 16, .distance = 5, .offset = {0.2f, 0.5f, 0}, .fieldOfView = 68});
  level.vCam2 =
      set.Film({.yaw = 90, .pitch = 2, .distance = 6.9f, .offset = {0, 0.1f, 0}, .blendSeconds = 1.1f});
  level.vCam3 =
      set.Film({.yaw = 79, .pitch = 11, .distance = 8, .offset = {0, 0.45f, 0.05f}, .blendSeconds = 2});
}

}  // namespace

void Waiters(Scene& scene) {
  Set set(scene, {.objective = "Keep your head out of the cake and your foot out of the jelly!",
                  .atmosphere = places::Candlelight()});
  places::Restaurant(scene, {0, 0, kAisle});
  FilmCrew(scene, {-4, 0, kAisle + 5}, {0, 0, kAisle});

  // Has to come before the helpers below, which fill in the level that it returns.
  const auto level = set.Cast<Level10>({.path = paths::WithLeap(kLeap), .speed = kSpeed, .moves = Moves()});
  HireWaiters(set, *level);
  BirthdayTable(set, *level);
  level->obstacle = set.path->object();
  PlaceCameras(set, *level);

  // The point is given at the height of the leap, since he is off the ground there.
  set.ToFreezeAt({kStandstill, kLeap.height, kAisle}, Level10::kSlowDownSeconds)
      .Add(level, &Level10::SecondSequence);
  // Set 0.4 before the landing, at x = -2.2, so the run is taken up again just before his feet
  // come down.
  set.OnReach({kLanding + 0.4f, 0, kAisle}).Add(level, &Level10::ActiveRun);
  set.OnFinish({kFinish, 0, kAisle}).Add(level, &Level10::Celebrate);
  set.KnockDown(level, 5);
  DizzyAfterFall(set);
}

}  // namespace level_scenes
