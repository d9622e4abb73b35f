#pragma once

#include <vector>

#include "content/kit/palette.h"
#include "platform/math/color.h"
#include "platform/scene/scene.h"

namespace kit {

/// A stunt motorbike, 2.1 m long. It faces +z and stands on its origin, half way between its wheels.
struct Motorbike {
  /// Where a figure's origin goes for `clips::Ride` to sit in the saddle and hold the handlebars.
  static inline const Vec3 kRiderAt{0, 0.34f, -0.25f};
  static inline const Vec3 kExhaustAt{0.2f, 0.55f, -0.95f};
  static constexpr float kWheelRadius = 0.33f;

  Ref<SceneObject> object;
  /// Front and rear. Each turns about its own x, and looks the same again after half a turn.
  std::vector<Ref<Transform>> wheels;
};

struct MotorbikeSettings {
  Vec3 at{0};  ///< Local to the parent.
  Color paint = palette::kBlue;
};

/// Makes a motorbike that touches nothing, at the top of the scene or as a child.
Motorbike MakeMotorbike(Scene& scene, const MotorbikeSettings& settings = {});
Motorbike MakeMotorbike(SceneObject& parent, const MotorbikeSettings& settings = {});

/// Gives it solid colliders and a body, which stays where it is put until it is let go.
void MakeCrashable(const Motorbike& motorbike);

}  // namespace kit
