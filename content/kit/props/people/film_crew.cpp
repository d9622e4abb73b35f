/*
 * Puts a camera, a lamp and a chair into one prop, turns it towards the subject and adds an
 * operator as its child. The equipment is modelled with the lens along +z, so turning the group
 * aims all of it at once. The operator is a figure of his own, since he needs an animator.
 */
#include "content/kit/props/people/film_crew.h"

#include "content/kit/figure/figure.h"
#include "content/kit/palette.h"
#include "content/kit/set/prop.h"

namespace kit {
namespace {

// The feet stand `spread` from the middle, 120 degrees apart, and the legs meet at `height`, where
// the callers put what it carries.
MeshBuilder Tripod(float height, float spread) {
  MeshBuilder tripod;
  for (const float heading : {0, 120, 240}) {
    const Vec3 foot = Euler({0, heading, 0}) * kForward * spread;
    tripod.Rod(
        {.from = foot, .to = {0, height, 0}, .radius = 0.03f, .color = palette::kSteel, .segments = 5});
  }
  return tripod;
}

// The body spans 1.14 to 1.52 m, so it just covers the tripod's top at 1.15. The lens cone is
// turned 90 degrees, which brings its wide end to the front.
MeshBuilder MovieCamera() {
  MeshBuilder camera = Tripod(1.15f, 0.5f);
  camera.Box({.at = {0, 1.33f, 0}, .size = {0.3f, 0.38f, 0.6f}, .color = palette::kCharcoal, .round = 0.04f})
      .Cone({.at = {0, 1.33f, 0.44f},
             .radius = 0.08f,
             .topRadius = 0.18f,
             .height = 0.3f,
             .turn = {90, 0, 0},
             .color = palette::kCharcoal});
  // Two film reels on edge above the body. The steel hub is 0.02 wider than its reel, so it shows
  // on both sides.
  for (const float z : {-0.21f, 0.2f}) {
    const Vec3 at{0, 1.7f, z};
    camera
        .Cylinder({.at = at,
                   .radius = 0.2f,
                   .height = 0.1f,
                   .turn = {0, 0, 90},
                   .color = palette::kCharcoal,
                   .segments = 12})
        .Cylinder({.at = at,
                   .radius = 0.09f,
                   .height = 0.12f,
                   .turn = {0, 0, 90},
                   .color = palette::kSteel,
                   .segments = 8});
  }
  return camera;
}

// The head is modelled upright around its own middle, so that one turn tilts it in place. At 100
// degrees its opening points along +z and 10 degrees downwards. The bright disc lies at 0.23, just
// outside the cone's end at 0.225.
MeshBuilder Lamp() {
  const MeshBuilder head = MeshBuilder()
                               .Cone({.radius = 0.18f,
                                      .topRadius = 0.34f,
                                      .height = 0.45f,
                                      .color = palette::kCharcoal,
                                      .segments = 10})
                               .Disc({.at = {0, 0.23f, 0},
                                      .radius = 0.29f,
                                      .color = palette::kLamplight.Shaded(1.3f),
                                      .segments = 10});
  return Tripod(0.7f, 0.45f)
      .Rod({.from = {0, 0.7f, 0},
            .to = {0, 2.3f, 0},
            .radius = 0.03f,
            .color = palette::kSteel,
            .segments = 5})
      .Add(head, {.at = {0, 2.4f, 0}, .turn = {100, 0, 0}});
}

// Each leg crosses from one side to the other, so its mirror image completes the X of a folding
// chair. Seat and back span the middle and are added after the mirroring.
MeshBuilder DirectorsChair() {
  constexpr Color kCanvas = Rgb(0xe8433a);
  const auto strut = [](Vec3 from, Vec3 to) {
    return shape::Rod{.from = from, .to = to, .radius = 0.025f, .color = palette::kWood, .segments = 5};
  };
  return MeshBuilder()
      .Rod(strut({0.28f, 0, 0.22f}, {-0.28f, 0.5f, 0.22f}))
      .Rod(strut({0.28f, 0, -0.22f}, {-0.28f, 0.5f, -0.22f}))
      .Rod(strut({0.28f, 0.5f, -0.22f}, {0.28f, 1.05f, -0.25f}))
      .MirrorX()
      .Box({.at = {0, 0.51f, 0}, .size = {0.6f, 0.04f, 0.5f}, .color = kCanvas})
      .Box({.at = {0, 0.92f, -0.24f}, .size = {0.58f, 0.24f, 0.03f}, .color = kCanvas});
}

void AddOperator(SceneObject& crew) {
  const Look look{.skin = kTanSkin,
                  .shirt = Rgb(0x4a5268),
                  .sleeves = Sleeves::Short,
                  .trousers = Rgb(0xb59a68),
                  .headgear = Headgear::Cap,
                  .headgearColor = Rgb(0xffb020),
                  .moustache = true};
  // Leaning forward with both arms raised and bent, to reach the camera.
  const Pose filming{
      .spine = {.pitch = 14}, .arms = {.swing = 55, .spread = 10, .bend = 55}, .legs = {.spread = 8}};
  // Being a child of the crew, he stands 0.8 m behind the camera however the group is turned.
  MakeFigure(crew, look, AnimatorController(Hold(filming)),
             {.name = "Camera operator", .at = {0, 0, -0.8f}, .ragdoll = false});
}

}  // namespace

void FilmCrew(Scene& scene, Vec3 at, Vec3 subject) {
  const MeshBuilder equipment = MovieCamera()
                                    .Add(Lamp(), {.at = {1.6f, 0, -0.2f}, .turn = {0, -10, 0}})
                                    .Add(DirectorsChair(), {.at = {-1.4f, 0, -0.6f}, .turn = {0, 15, 0}});
  const Ref<SceneObject> crew = Prop(scene, "Film crew", equipment, at);
  // The target takes the crew's own height, so the group turns about y only and its feet stay on
  // the ground. `subject` must differ from `at` in x or z, or there is no direction to face.
  crew->transform().LookAt({subject.x, at.y, subject.z});
  AddOperator(*crew);
}

}  // namespace kit
