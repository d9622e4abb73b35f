#pragma once

#include <vector>

#include "content/kit/palette.h"
#include "platform/render/geometry/mesh_builder.h"
#include "platform/scene/scene.h"

namespace kit {

/// A toy vehicle in a scene. It faces its object's +z, and its origin is on the road under its middle.
/// It has no colliders until the scene hands its shapes to `Set::Hazard` or `Solid`.
struct Vehicle {
  Ref<SceneObject> object;
  std::vector<Ref<Transform>> wheels;  ///< The front pair first. They roll about their local x axes.
  std::vector<shape::Box> hull;        ///< The very boxes that its body is drawn from, in its own space.
  std::vector<shape::Box> tyres;       ///< A box within each wheel.
};

/// A box truck.
struct TruckSettings {
  static constexpr float kLength = 6.4f;
  static constexpr float kWidth = 2.4f;

  Vec3 at{0};
  float heading = 0;  ///< Degrees about y.
  Color paint = palette::kBlue;
  Color cargo = Rgb(0xfff4dc);
  float clearance = 0.5f;  ///< Of its flat underside. Its wheels grow with it, and stand clear of the middle.
};

/// A saloon, or an open two-seater, 4 m long and 1.8 m wide.
struct CarSettings {
  static constexpr float kBonnetHeight = 0.9f;
  static constexpr float kRoofHeight = 1.5f;

  Vec3 at{0};
  float heading = 0;  ///< Degrees about y.
  Color paint = Rgb(0xffc226);
  bool hasRoof = true;
};

Vehicle Truck(Scene& scene, const TruckSettings& settings);
Vehicle Car(Scene& scene, const CarSettings& settings);

namespace props {

/// A wheel around its origin, with its axle along x. It looks the same after half a turn.
MeshBuilder Wheel(float radius, float width);
/// A car in one piece, to merge into scenery.
MeshBuilder ParkedCar(Color paint);

}  // namespace props
}  // namespace kit
