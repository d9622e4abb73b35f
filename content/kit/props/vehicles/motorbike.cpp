/*
 * Builds a motorbike as one mesh for the frame, with two wheel props as its children so that they
 * can turn. The handlebars and saddle are placed from the rider's pose constants, so a seated
 * figure fits the bike. Both MakeMotorbike overloads make the frame and leave the wheels to
 * OnWheels. MakeCrashable is a separate, later step that adds colliders and a body to a finished
 * bike.
 */
#include "content/kit/props/vehicles/motorbike.h"

#include "content/kit/figure/clips.h"
#include "content/kit/palette.h"
#include "content/kit/set/prop.h"

namespace kit {
namespace {

constexpr Color kEngine = Rgb(0x6d7486);
constexpr Color kTrim = palette::kGold;

// The axles are one wheel radius up, so that the tyres touch the ground at y = 0.
const Vec3 kFrontAxle{0, Motorbike::kWheelRadius, 0.72f};
const Vec3 kRearAxle{0, Motorbike::kWheelRadius, -0.72f};

// Modelled around its own centre with the axle along x, so that turning the transform about x
// rolls it. The two bars of the cross differ in colour, which is why it takes half a turn to look
// the same.
MeshBuilder Wheel() {
  constexpr float kTyre = 0.17f;
  const Vec3 onEdge{0, 0, 90};
  // The radius is that of the ring through the middle of the tyre: 0.245, plus half the thickness
  // of 0.085, gives the full 0.33.
  return MeshBuilder()
      .Torus({.radius = Motorbike::kWheelRadius - kTyre / 2,
              .thickness = kTyre,
              .turn = onEdge,
              .color = palette::kRubber,
              .segments = 16})
      .Cylinder({.radius = 0.07f, .height = 0.14f, .turn = onEdge, .color = kEngine, .segments = 8})
      .Box({.size = {0.05f, 0.4f, 0.07f}, .color = kTrim})
      .Box({.size = {0.05f, 0.07f, 0.4f}, .color = palette::kChrome});
}

/// All that the bike has once on each side.
MeshBuilder Fittings() {
  // Taken from the riding pose, so the grips follow when the pose or the rider's place changes.
  const Vec3 grip = Motorbike::kRiderAt + poses::kHandlebars;
  const Vec3 yoke{0.1f, 1.02f, 0.44f};
  const Vec3 side{0.1f, 0, 0};
  return MeshBuilder()
      .Rod({.from = kFrontAxle + side, .to = yoke, .radius = 0.03f, .color = palette::kChrome, .segments = 6})
      .Rod({.from = yoke, .to = grip - side, .radius = 0.022f, .color = palette::kChrome, .segments = 6})
      .Limb({.from = grip - side,
             .to = grip + side,
             .radius = 0.032f,
             .color = palette::kRubber,
             .segments = 6})
      .Rod({.from = kRearAxle + side, .to = {0.1f, 0.38f, -0.1f}, .radius = 0.035f, .color = kEngine})
      .Rod({.from = kRearAxle + side, .to = {0.1f, 0.66f, -0.5f}, .radius = 0.035f, .color = kTrim})
      .Rod({.from = {0.17f, 0.34f, -0.15f},
            .to = Motorbike::kExhaustAt,
            .radius = 0.035f,
            .endRadius = 0.065f,
            .color = palette::kChrome})
      .Box({.at = {0.22f, Motorbike::kRiderAt.y - 0.02f, 0.1f},
            .size = {0.24f, 0.04f, 0.16f},
            .color = palette::kRubber})
      .MirrorX();
}

MeshBuilder Frame(Color paint) {
  // The height of the rider's seat. The saddle's box is centred 0.06 below it and is 0.14 thick,
  // so its top ends up 0.01 above.
  const float saddle = Motorbike::kRiderAt.y + poses::kSeatHeight;
  // Fittings come already mirrored. The parts added here lie on the middle line and must not go
  // through MirrorX again.
  return Fittings()
      .Box({.at = {0, 0.43f, 0}, .size = {0.28f, 0.36f, 0.56f}, .color = kEngine, .round = 0.07f})
      .Box({.at = {0, saddle - 0.06f, -0.33f},
            .size = {0.3f, 0.14f, 0.62f},
            .color = palette::kRubber,
            .round = 0.06f})
      .Ellipsoid({.at = {0, 0.76f, 0.2f}, .size = {0.3f, 0.32f, 0.6f}, .turn = {-16, 0, 0}, .color = paint})
      .Box({.at = {0, 0.76f, -0.78f},
            .size = {0.27f, 0.12f, 0.5f},
            .turn = {16, 0, 0},
            .color = paint,
            .round = 0.05f})
      .Sphere({.at = {0, 0.81f, -1.02f}, .radius = 0.055f, .color = palette::kRed, .segments = 6})
      .Box({.at = {0, 0.73f, 0.76f},
            .size = {0.22f, 0.07f, 0.52f},
            .turn = {-6, 0, 0},
            .color = paint,
            .round = 0.03f})
      .Box({.at = {0, 0.95f, 0.52f},
            .size = {0.3f, 0.3f, 0.12f},
            .turn = {-20, 0, 0},
            .color = paint,
            .round = 0.05f})
      .Sphere({.at = {0, 0.95f, 0.57f}, .radius = 0.095f, .color = Rgb(0xfff6c8), .segments = 8});
}

// The order of the wheels, front and then rear, is part of what `Motorbike::wheels` promises. The
// hubs are local to the frame, so the wheels move along with it.
Motorbike OnWheels(Ref<SceneObject> frame) {
  const MeshBuilder wheel = Wheel();
  return {.object = frame,
          .wheels = {Prop(*frame, "Wheel", wheel, kFrontAxle)->transform(),
                     Prop(*frame, "Wheel", wheel, kRearAxle)->transform()}};
}

}  // namespace

Motorbike MakeMotorbike(Scene& scene, const MotorbikeSettings& settings) {
  return OnWheels(Prop(scene, "Motorbike", Frame(settings.paint), settings.at));
}

Motorbike MakeMotorbike(SceneObject& parent, const MotorbikeSettings& settings) {
  return OnWheels(Prop(parent, "Motorbike", Frame(settings.paint), settings.at));
}

// The colliders are simpler than the mesh: a box for the frame, a bar across the handlebars and an
// upright rod per wheel. All are attached to the frame object, so they act as one body.
void MakeCrashable(const Motorbike& motorbike) {
  SceneObject& frame = *motorbike.object;
  Solid(frame, shape::Box{.at = {0, 0.45f, 0}, .size = {0.3f, 0.4f, 1.9f}});
  const Vec3 grip = Motorbike::kRiderAt + poses::kHandlebars;
  // Negating x gives the other grip, so one rod spans the whole handlebar.
  Solid(frame, shape::Rod{.from = grip, .to = grip * Vec3(-1, 1, 1), .radius = 0.08f});
  for (const Vec3 axle : {kFrontAxle, kRearAxle}) {
    // Slim and round at the ends, so that the bike topples as soon as it is left to itself.
    const Vec3 reach = kUp * (Motorbike::kWheelRadius - 0.1f);
    // The axis runs from 0.1 to 0.56 m, and the radius of 0.1 brings the lower end down to the
    // ground.
    Solid(frame, shape::Rod{.from = axle - reach, .to = axle + reach, .radius = 0.1f});
  }
  // The angular drag damps the tumbling once the body is let go.
  HeldBody(frame, 90)->angularDrag = 1;
}

}  // namespace kit
