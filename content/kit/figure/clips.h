#pragma once

#include "content/kit/figure/pose.h"

/// The poses that the shared clips rest in, to start or end a clip of one's own with.
namespace kit::poses {

Pose Standing();
Pose Crouching();
/// Upright in the air, with the legs hanging down and apart and the arms out.
Pose Airborne();
/// Feet first along the ground, leaning back, with the head 1 m up and one arm in the air.
Pose Sliding();
/// Level and face down in the air at the height of the hips, with the arms ahead.
Pose Diving();
/// On a seat at `kSeatHeight` above the origin, with the feet at y = 0 and the hands in the lap.
Pose Sitting();
/// As `Sitting`, but astride, with the hands on handlebars at `kHandlebars`.
Pose Riding();

inline constexpr float kSeatHeight = 0.36f;
inline const Vec3 kHandlebars{0.29f, 0.76f, 0.59f};  ///< The right hand.

}  // namespace kit::poses

/// The clips that many levels share. All play on the spot: the path supplies the travel and a jump's height.
/// Those into which a level slows down (`Jump`, `Slide`, `Dive`) reach their held pose within 0.2 s.
namespace kit::clips {

// Loops.

AnimationClip Idle();
/// For about 5 m/s.
AnimationClip Run();
/// For about 1.2 m/s.
AnimationClip Walk();
AnimationClip Celebrate();
/// As `Celebrate`, but with both feet kept on the ground, for one who may be caught in any frame of it.
AnimationClip Cheer();
AnimationClip Clap();
AnimationClip Dance();
AnimationClip Wave();
AnimationClip Sit();
AnimationClip Ride();

// Played once, and held at the end.

AnimationClip Jump();
AnimationClip Slide();
AnimationClip Dive();
/// From the air through a crouch to standing, in 0.45 s. Raises "Landed" at 0.3 s.
AnimationClip Land();
/// One forward roll along the ground, in 0.8 s. Raises "Rolled" at its end.
AnimationClip Roll();

}  // namespace kit::clips
