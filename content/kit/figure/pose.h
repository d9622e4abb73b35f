#pragma once

#include <vector>

#include "platform/animation/animation_clip.h"

namespace kit {

/// How the hips, the spine or the head is turned on what carries it. Left and right are the figure's own.
struct Tilt {
  float pitch = 0;  ///< Forwards. Hips at 90 lie face down, at -90 on the back; 360 is a somersault.
  float turn = 0;   ///< To the right; 360 in the hips is a pirouette.
  float lean = 0;   ///< Sideways, to the right.
};

/// An arm, against the torso. It starts hanging down, and is spread, then swung, then turned.
///
///     straight ahead   {.swing = 90}
///     out to the side  {.spread = 90}
///     up in a V        {.swing = 170, .spread = 30}
///     hands up!        {.swing = 90, .spread = 85, .bend = 90}
///     holding a tray   {.bend = 90}
///     hand on the hip  {.swing = -45, .turn = 90, .bend = 95}
///     on the chest     {.swing = 25, .turn = 60, .bend = 110}
///
/// The head is big: an arm that is swung overhead needs a spread of 15 or more to pass it.
struct Arm {
  float swing = 0;   ///< Forwards and on up: 90 is level, 180 overhead; negative is backwards.
  float spread = 0;  ///< Away from the body, whatever the swing: 90 is straight out to the side.
  float turn = 0;    ///< Inwards about the upright, so that an arm that points ahead comes across the chest.
  float bend = 0;    ///< The elbow, 0 to 150. On a hanging arm it brings the hand forwards.
};

/// A leg, against the hips: when they pitch forwards by 30, a leg needs a swing of 30 to stay upright.
///
///     sitting  {.swing = 90, .bend = 90}     squatting  {.swing = 60, .bend = 120, .flat = true}
///     kneeling {.bend = 90, .toe = 50}       astride    {.swing = 60, .spread = 25, .bend = 70}
///
/// With a bend of twice the swing, the foot stays under the hip.
struct Leg {
  float swing = 0;    ///< Forwards: 90 is level; negative is backwards.
  float spread = 0;   ///< Out to the side.
  float turn = 0;     ///< Outwards about the upright, as for splayed toes.
  float bend = 0;     ///< The knee, 0 to 150.
  float toe = 0;      ///< The ankle: up to 50 points the toes, and down to -35 lifts them.
  bool flat = false;  ///< The ankle keeps the sole level, and `toe` counts from there.
};

/// A pose of the figure, in degrees. The empty pose stands upright with the arms at the sides.
///
/// The figure is set down so that its lowest point, be it a foot, a hand or its back, is at y = 0, and
/// then raised by `offset.y`, in the poses and between them: bend the knees, and the hips sink by themselves.
struct Pose {
  Vec3 offset{0};      ///< Moves the whole body, in metres: x to its right, y up, z forwards.
  bool aloft = false;  ///< It is not set down: the hips are at standing height, 0.81, plus `offset`.
  Tilt hips{};         ///< Turns the whole body.
  Tilt spine{};        ///< Turns all above the belt.
  Tilt head{};
  Arm arms{};  ///< Both arms alike; `leftArm` and `rightArm` add to it.
  Arm leftArm{};
  Arm rightArm{};
  Leg legs{};  ///< Both legs alike; `leftLeg` and `rightLeg` add to it.
  Leg leftLeg{};
  Leg rightLeg{};
};

/// The pose with left and right exchanged.
Pose Mirrored(Pose pose);

struct PoseKey {
  float time;  ///< Seconds; the first key is at 0.
  Pose pose;
};

/// A clip that moves smoothly through the poses and holds the last. The animator fades into it from whatever
/// came before, so it need not start from standing.
///
///     const AnimationClip bow = Clip({{0, {}}, {0.4f, {.spine = {.pitch = 70}}}, {1, {}}});
///     controller.When("Bow", bow.WithEvent(1, "Bowed"));
AnimationClip Clip(const std::vector<PoseKey>& keys);

/// A clip that holds one pose.
AnimationClip Hold(const Pose& pose);

/// A clip that is back at its first pose after `seconds`, and goes round for ever.
AnimationClip Loop(float seconds, std::vector<PoseKey> keys);

/// A loop of `seconds` whose keys make up the first half; the second is their mirror image, as in a walk.
AnimationClip MirroredLoop(float seconds, const std::vector<PoseKey>& firstHalf);

}  // namespace kit
