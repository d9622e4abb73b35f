/*
 * Builds trucks and cars from two descriptions: a Bodywork, with hull boxes and decorative trim,
 * and a RunningGear, with the measures of the wheels. The hull boxes are both drawn and handed on
 * in the Vehicle, while trim is only drawn. Trim is modelled for the +x half and mirrored once at
 * the end of TruckBody or CarBody, so helpers that add to it must run before that. Assemble then
 * makes the wheels as child props, so that they can turn on their own; ParkedCar merges everything
 * into a single mesh instead.
 */
#include "content/kit/props/vehicles/road_vehicles.h"

#include "content/kit/palette.h"
#include "content/kit/set/prop.h"

namespace kit {
namespace {

constexpr Color kHeadlight = palette::kLamplight;
constexpr Color kTailLight = Rgb(0xe8402f);
constexpr Color kAmber = Rgb(0xffa41c);

/// The four wheels of a vehicle, in metres.
struct RunningGear {
  float radius;
  float width;
  float track;      ///< From the middle of a left wheel to that of the right one.
  float wheelbase;  ///< From axle to axle.

  // Front pair first, -x before +x in each pair. The hubs are one radius up, so the wheels stand
  // on y = 0.
  std::vector<Vec3> Hubs() const {
    const float x = track / 2;
    const float z = wheelbase / 2;
    return {{-x, radius, z}, {x, radius, z}, {-x, radius, -z}, {x, radius, -z}};
  }
};

// Hull boxes stay apart from the trim because Assemble copies them into the Vehicle. A part that
// should count as hull belongs in `hull`; one put in `trim` is merely visible.
struct Bodywork {
  std::vector<shape::Box> hull;
  MeshBuilder trim;

  // Works on a copy of the trim, so it can be called without changing the bodywork.
  MeshBuilder Model() const {
    MeshBuilder model = trim;
    for (const shape::Box& box : hull) model.Box(box);
    return model;
  }
};

constexpr RunningGear kCarGear{.radius = 0.38f, .width = 0.3f, .track = 1.6f, .wheelbase = 2.5f};

// Turned by 90 degrees about x, so that the flat face of the cylinder points along z.
shape::Cylinder Headlight(Vec3 at, float radius) {
  return {
      .at = at, .radius = radius, .height = 0.1f, .turn = {90, 0, 0}, .color = kHeadlight, .segments = 12};
}

/// The right half of everything that is fixed to a truck whose underside is at height 0.
MeshBuilder TruckTrim(Color paint) {
  MeshBuilder trim;
  // Parts that cross the middle line are drawn as halves that start at x = 0. The grille is
  // centred on 0.27 and 0.54 wide, so it meets its mirror image without a gap.
  trim.Cylinder(Headlight({0.82f, 0.62f, 3.06f}, 0.19f))
      .Box({.at = {0.27f, 0.66f, 3.05f}, .size = {0.54f, 0.56f, 0.08f}, .color = palette::kRubber})
      .Box({.at = {0.48f, 1.55f, 3.03f},
            .size = {0.88f, 0.7f, 0.08f},
            .color = palette::kGlass,
            .round = 0.035f})
      .Box({.at = {1.12f, 1.55f, 2.3f},
            .size = {0.08f, 0.66f, 0.95f},
            .color = palette::kGlass,
            .round = 0.035f})
      .Box({.at = {1.14f, 1.05f, 1.9f}, .size = {0.06f, 0.06f, 0.24f}, .color = palette::kChrome})
      .Box({.at = {0.55f, 2.18f, 2.7f}, .size = {0.24f, 0.1f, 0.16f}, .color = kAmber})
      .Box({.at = {1.2f, 1.25f, -1}, .size = {0.02f, 0.42f, 4.1f}, .color = paint})
      .Box({.at = {1.2f, 1.62f, -1}, .size = {0.02f, 0.14f, 4.1f}, .color = kAmber})
      .Box({.at = {0.54f, 1.48f, -3.2f}, .size = {1.02f, 1.9f, 0.04f}, .color = paint})
      .Box({.at = {0.9f, 0.18f, -3.1f}, .size = {0.3f, 0.16f, 0.06f}, .color = kTailLight})
      .Rod({.from = {0.95f, 0.3f, 1.3f},
            .to = {0.95f, 2.6f, 1.3f},
            .radius = 0.08f,
            .color = palette::kChrome});
  for (const float height : {0.5f, 0.66f, 0.82f}) {
    trim.Box({.at = {0.25f, height, 3.09f}, .size = {0.5f, 0.07f, 0.04f}, .color = palette::kChrome});
  }
  return trim;
}

Bodywork TruckBody(const TruckSettings& truck) {
  constexpr float kWidth = TruckSettings::kWidth;
  Bodywork body{
      .hull = {
          {.at = {0, 0.17f, 3.03f},
           .size = {kWidth, 0.34f, 0.34f},
           .color = palette::kChrome,
           .round = 0.08f},
          {.at = {0, 0.18f, -0.1f}, .size = {2, 0.36f, 6}, .color = palette::kRubber.Shaded(1.5f)},
          {.at = {0, 1.2f, 2.23f}, .size = {2.28f, 1.9f, 1.66f}, .color = truck.paint, .round = 0.2f},
          {.at = {0, 1.48f, -1}, .size = {kWidth, 2.24f, 4.4f}, .color = truck.cargo, .round = 0.1f},
      }};
  // Hull and trim are both laid out with the underside at 0, and have to be raised by the same
  // clearance to stay together.
  for (shape::Box& box : body.hull) box.at.y += truck.clearance;
  body.trim.Add(TruckTrim(truck.paint), {.at = {0, truck.clearance, 0}}).MirrorX();
  return body;
}

// Adds trim for the +x half, so it has to run before CarBody mirrors the trim. The hull boxes span
// the full width.
void AddRoof(Bodywork& car, Color paint) {
  car.hull.push_back(
      {.at = {0, 1.13f, -0.3f}, .size = {1.5f, 0.6f, 1.9f}, .color = palette::kGlass, .round = 0.08f});
  car.hull.push_back(
      {.at = {0, 1.43f, -0.3f}, .size = {1.62f, 0.14f, 2.02f}, .color = paint, .round = 0.06f});
  // The pillars stand out 0.025 m from the glass, so that they show on its outside instead of
  // vanishing in it.
  for (const float z : {-1.22f, -0.3f, 0.62f}) {
    car.trim.Box({.at = {0.72f, 1.13f, z}, .size = {0.11f, 0.56f, 0.11f}, .color = paint});
  }
}

void AddCockpit(Bodywork& car) {
  const Color leather = Rgb(0x8a4f2e);
  car.hull.push_back(
      {.at = {0, 1.08f, 0.62f}, .size = {1.5f, 0.46f, 0.06f}, .turn = {-22, 0, 0}, .color = palette::kGlass});
  // The top of the body is at 0.9 m. The cockpit is no hollow but a dark floor laid 0.01 m above
  // that, with the seat backs standing on it.
  car.trim.Plane({.at = {0.36f, 0.91f, -0.25f}, .size = {0.72f, 1.6f}, .color = palette::kRubber})
      .Box({.at = {0.38f, 1, -0.95f}, .size = {0.6f, 0.45f, 0.18f}, .color = leather, .round = 0.07f});
}

Bodywork CarBody(Color paint, bool hasRoof) {
  Bodywork car{.hull = {{.at = {0, 0.58f, 0}, .size = {1.76f, 0.64f, 3.84f}, .color = paint, .round = 0.2f}}};
  for (const float z : {1.9f, -1.9f}) {
    car.hull.push_back(
        {.at = {0, 0.36f, z}, .size = {1.7f, 0.18f, 0.2f}, .color = palette::kChrome, .round = 0.07f});
  }
  car.trim.Cylinder(Headlight({0.56f, 0.64f, 1.89f}, 0.14f))
      .Box({.at = {0.31f, 0.26f, 0}, .size = {0.62f, 0.04f, 3.2f}, .color = palette::kRubber.Shaded(1.5f)})
      .Box({.at = {0.16f, 0.6f, 1.91f}, .size = {0.32f, 0.18f, 0.05f}, .color = palette::kRubber})
      .Box({.at = {0.54f, 0.64f, -1.9f}, .size = {0.3f, 0.14f, 0.07f}, .color = kTailLight})
      .Box({.at = {0.88f, 0.7f, -0.15f}, .size = {0.04f, 0.05f, 0.2f}, .color = palette::kChrome});
  // Either branch still adds to one half of the trim, so the mirroring has to wait until after it.
  if (hasRoof) {
    AddRoof(car, paint);
  } else {
    AddCockpit(car);
  }
  car.trim.MirrorX();
  return car;
}

// The wheels are children of the vehicle, at hubs in its local space. The tyre boxes use the same
// hubs, and share their order with `wheels`.
Vehicle Assemble(Ref<SceneObject> object, const Bodywork& body, const RunningGear& gear) {
  Vehicle vehicle{.object = object, .hull = body.hull};
  const MeshBuilder wheel = props::Wheel(gear.radius, gear.width);
  // The box for a tyre is a little smaller than the wheel: for a radius of 0.38 its sides are
  // 0.57, against a diameter of 0.76.
  const float side = gear.radius * 1.5f;
  for (const Vec3 hub : gear.Hubs()) {
    vehicle.wheels.push_back(Prop(*object, "Wheel", wheel, hub)->transform());
    vehicle.tyres.push_back({.at = hub, .size = {gear.width, side, side}});
  }
  return vehicle;
}

}  // namespace

Vehicle Truck(Scene& scene, const TruckSettings& settings) {
  const Bodywork body = TruckBody(settings);
  // Higher trucks get bigger wheels: a clearance of 1 gives a radius of 0.8, a width of 0.56 and a
  // track of 2.36. Track less width is the gap between the wheels, which stays at 1.8 for any
  // clearance.
  const float radius = 0.3f + settings.clearance / 2;
  // Wheels grow outwards, so that the way between them stays as wide.
  const float width = radius * 0.7f;
  return Assemble(Prop(scene, "Truck", body.Model(), settings.at, {0, settings.heading, 0}), body,
                  {.radius = radius, .width = width, .track = 1.8f + width, .wheelbase = 4});
}

Vehicle Car(Scene& scene, const CarSettings& settings) {
  const Bodywork body = CarBody(settings.paint, settings.hasRoof);
  return Assemble(Prop(scene, "Car", body.Model(), settings.at, {0, settings.heading, 0}), body, kCarGear);
}

// Centred on the origin with its axle along x. The chrome disc is 0.02 wider than the tyre and the
// spokes are 0.04 wider, so each layer shows on both faces of the wheel.
MeshBuilder props::Wheel(float radius, float width) {
  const Vec3 onItsSide{0, 0, 90};
  MeshBuilder wheel;
  wheel
      .Cylinder({.radius = radius,
                 .height = width,
                 .turn = onItsSide,
                 .color = palette::kRubber,
                 .round = width * 0.25f,
                 .segments = radius > 0.5f ? 24 : 14})
      .Cylinder({.radius = radius * 0.58f,
                 .height = width + 0.02f,
                 .turn = onItsSide,
                 .color = palette::kChrome,
                 .segments = radius > 0.5f ? 18 : 10});
  // Two bars at right angles form a cross, which makes the turning of the wheel visible.
  for (const float angle : {0, 90}) {
    wheel.Box({.size = {width + 0.04f, radius * 0.9f, radius * 0.16f},
               .turn = {angle, 0, 0},
               .color = palette::kChrome.Shaded(0.55f)});
  }
  return wheel;
}

// Uses the same gear and hubs as Car, so both look alike. Its wheels are baked into the mesh and
// can't turn, and it carries no hull or tyre boxes.
MeshBuilder props::ParkedCar(Color paint) {
  MeshBuilder car = CarBody(paint, true).Model();
  const MeshBuilder wheel = Wheel(kCarGear.radius, kCarGear.width);
  for (const Vec3 hub : kCarGear.Hubs()) car.Add(wheel, {.at = hub});
  return car;
}

}  // namespace kit
