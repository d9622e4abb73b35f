/*
 * Describes a figure's movements as poses set at times, with angles in degrees. The poses at the
 * top also serve as starting points that clips copy and adjust, so a change to one reaches the
 * clips built on it. Positive pitch and swing go forwards. MirroredLoop gets the keys of the first
 * half only and repeats them with the sides swapped, Loop gets a whole cycle, and Clip is for
 * movements that run once. Only poses off the ground are marked aloft, and no leg has both flat
 * and a toe angle.
 */
#include "content/kit/figure/clips.h"

namespace kit::poses {

// The base of Idle, Clap and Wave, and the end of Land. The knee bends by twice the swing, so the
// shin leans back as far as the thigh leans forwards and the foot stays roughly under the hip.
Pose Standing() {
  return {.arms = {.spread = 13, .bend = 14},
          .legs = {.swing = 3, .spread = 4, .turn = 7, .bend = 6, .flat = true}};
}

Pose Crouching() {
  // The head works against the trunk: 22 + 14 forwards and 24 back leave it only 12 down, so the
  // figure looks ahead.
  return {.hips = {.pitch = 22},
          .spine = {.pitch = 14},
          .head = {.pitch = -24},
          .arms = {.swing = 55, .spread = 30, .bend = 35},
          .legs = {.swing = 80, .spread = 9, .turn = 8, .bend = 100, .flat = true}};
}

Pose Airborne() {
  // Each arm swings against the leg on its side: the left arm goes back while the left leg goes
  // forwards.
  return {.aloft = true,
          .spine = {.pitch = 4},
          .head = {.pitch = -4},
          .arms = {.spread = 48, .bend = 20},
          .leftArm = {.swing = -78},
          .rightArm = {.swing = 72},
          .legs = {.spread = 13, .toe = 20},
          .leftLeg = {.swing = 34, .bend = 30},
          .rightLeg = {.swing = -12, .bend = 24}};
}

Pose Sliding() {
  // The body lies back by 58, and spine and head bring back 20 + 24, so the face is just 14 from
  // upright.
  return {.hips = {.pitch = -58},
          .spine = {.pitch = 20},
          .head = {.pitch = 24},
          .leftArm = {.swing = -55, .spread = 40, .bend = 25},
          .rightArm = {.swing = 82, .spread = 28, .bend = 14},
          .leftLeg = {.swing = 30, .spread = 7, .bend = 4, .toe = 15},
          .rightLeg = {.swing = 72, .spread = 10, .bend = 68, .toe = 20}};
}

Pose Diving() {
  // With the hips at 86 the body is almost level, face down; the head is raised by 45 to look
  // where it is going.
  return {.aloft = true,
          .hips = {.pitch = 86},
          .spine = {.pitch = -10},
          .head = {.pitch = -45},
          .arms = {.swing = 160, .spread = 22, .bend = 10},
          .legs = {.spread = 9, .bend = 10, .toe = 45},
          .rightLeg = {.swing = 8, .bend = 30}};
}

Pose Sitting() {
  // A swing of 82 less a bend of 78 leaves the shins within 4 degrees of upright, below nearly
  // level thighs.
  return {.spine = {.pitch = 3},
          .arms = {.swing = 18, .spread = 8, .turn = 22, .bend = 42},
          .legs = {.swing = 82, .spread = 6, .bend = 78, .flat = true}};
}

Pose Riding() {
  return {.spine = {.pitch = 16},
          .head = {.pitch = -14},
          .arms = {.swing = 72, .spread = 8, .bend = 32},
          .legs = {.swing = 82, .turn = 24, .bend = 78, .flat = true}};
}

}  // namespace kit::poses

namespace kit::clips {
namespace {

/// Pushing off the right foot.
Pose TakeOff() {
  return {.hips = {.pitch = 12},
          .spine = {.pitch = 8},
          .head = {.pitch = -12},
          .arms = {.spread = 22, .bend = 60},
          .leftArm = {.swing = -45},
          .rightArm = {.swing = 40},
          .leftLeg = {.swing = 70, .bend = 85},
          .rightLeg = {.swing = -5, .bend = 25, .toe = 20}};
}

/// Curled into a ball that has rolled forwards by `degrees`.
Pose Tucked(float degrees) {
  // The pitch of the hips turns the whole ball, while the other angles keep it curled and stay the
  // same throughout a roll.
  return {.hips = {.pitch = degrees},
          .spine = {.pitch = 50},
          .head = {.pitch = 35},
          .arms = {.swing = 55, .spread = 18, .turn = 20, .bend = 85},
          .legs = {.swing = 105, .spread = 10, .bend = 130, .toe = 25}};
}

}  // namespace

AnimationClip Idle() {
  Pose breathingIn = poses::Standing();
  // Assigning a whole part drops what Standing had set in it, so the spread and bend of the arms
  // are given anew below. Setting single fields, as with the legs of breathingOut, keeps the
  // others, including flat.
  breathingIn.spine = {.pitch = -3, .turn = 3};
  breathingIn.head = {.pitch = -2, .turn = 9, .lean = 2};
  breathingIn.arms = {.swing = -3, .spread = 17, .bend = 22};
  Pose breathingOut = poses::Standing();
  breathingOut.spine = {.pitch = 2};
  breathingOut.legs.swing = 8;
  breathingOut.legs.bend = 16;
  // Breathing out is the same on both sides, so the halves join unseen at 0 and 2; the glance goes
  // one way at 1 and the other way at 3.
  return MirroredLoop(4, {{0, breathingOut}, {1, breathingIn}});
}

AnimationClip Run() {
  // The turns of hips, spine and head nearly cancel, 6 - 16 + 9 = -1, so the shoulders twist
  // against the hips while the face stays forwards. The later keys do the same; change the three
  // together.
  const Pose touchDown{.hips = {.pitch = 10, .turn = 6},
                       .spine = {.pitch = 6, .turn = -16},
                       .head = {.pitch = -12, .turn = 9},
                       .arms = {.spread = 14, .bend = 85},
                       .leftArm = {.swing = -42},
                       .rightArm = {.swing = 42, .bend = 10},
                       .leftLeg = {.swing = 48, .bend = 24, .flat = true},
                       .rightLeg = {.swing = -18, .bend = 95, .toe = 30}};
  const Pose passing{.hips = {.pitch = 12},
                     .spine = {.pitch = 9},
                     .head = {.pitch = -14},
                     .arms = {.spread = 16, .bend = 85},
                     .leftLeg = {.swing = 24, .bend = 42, .flat = true},
                     .rightLeg = {.swing = 36, .bend = 125, .toe = 25}};
  const Pose pushOff{.hips = {.pitch = 11, .turn = -7},
                     .spine = {.pitch = 6, .turn = 17},
                     .head = {.pitch = -12, .turn = -9},
                     .arms = {.spread = 14, .bend = 85},
                     .leftArm = {.swing = 48, .bend = 12},
                     .rightArm = {.swing = -50},
                     .leftLeg = {.swing = -20, .bend = 14, .toe = 15},
                     .rightLeg = {.swing = 80, .bend = 95, .toe = 10}};
  // A side's angles add to those of the pair: the right elbow's -10 on the shared 85 leaves a bend
  // of 75.
  const Pose flight{.offset = {0, 0.04f, 0},
                    .aloft = true,
                    .hips = {.pitch = 10, .turn = -9},
                    .spine = {.pitch = 4, .turn = 22},
                    .head = {.pitch = -11, .turn = -12},
                    .arms = {.spread = 14, .bend = 85},
                    .leftArm = {.swing = 60, .bend = 15},
                    .rightArm = {.swing = -62, .bend = -10},
                    .leftLeg = {.swing = -32, .bend = 50, .toe = 40},
                    .rightLeg = {.swing = 74, .bend = 52}};
  // One step lasts 0.28, half the loop, so every key must come before that. Flight has the right
  // leg in front, ready for the mirrored touchDown on the right foot.
  return MirroredLoop(0.56f, {{0, touchDown}, {0.06f, passing}, {0.13f, pushOff}, {0.2f, flight}});
}

AnimationClip Walk() {
  // No pose of the walk is aloft. As in the run the turns cancel, here exactly: 5 - 10 + 5 = 0.
  const Pose stride{.hips = {.turn = 5},
                    .spine = {.pitch = 3, .turn = -10},
                    .head = {.turn = 5},
                    .arms = {.spread = 12, .bend = 18},
                    .leftArm = {.swing = -26},
                    .rightArm = {.swing = 24, .bend = 14},
                    .leftLeg = {.swing = 28, .bend = 5, .toe = 5},
                    .rightLeg = {.swing = -19, .bend = 14, .toe = -8}};
  const Pose passing{.spine = {.pitch = 3, .lean = -2},
                     .arms = {.spread = 12, .bend = 18},
                     .leftLeg = {.swing = 3, .bend = 8, .flat = true},
                     .rightLeg = {.swing = 26, .bend = 62, .toe = -10}};
  return MirroredLoop(1, {{0, stride}, {0.25f, passing}});
}

namespace {

/// Crouched for a cheer, with the fists drawn in.
Pose WindingUp() {
  return {.hips = {.pitch = 10},
          .spine = {.pitch = 6},
          .head = {.pitch = -10},
          .arms = {.swing = 40, .spread = 45, .bend = 115},
          .legs = {.swing = 48, .spread = 8, .turn = 10, .bend = 72, .flat = true}};
}

/// On tiptoe, with the arms flung up.
Pose Stretching() {
  return {.spine = {.pitch = -5},
          .head = {.pitch = -10},
          .arms = {.swing = 140, .spread = 40, .bend = 35},
          .legs = {.spread = 6, .bend = 5, .toe = 25}};
}

}  // namespace

AnimationClip Celebrate() {
  const Pose windUp = WindingUp();
  const Pose stretch = Stretching();
  const Pose leap{.offset = {0, 0.3f, 0},
                  .aloft = true,
                  .spine = {.pitch = -8, .lean = -6},
                  .head = {.pitch = -14, .lean = -6},
                  .arms = {.swing = 172, .spread = 36, .bend = 8},
                  .legs = {.spread = 16, .bend = 35, .toe = 35},
                  .rightLeg = {.swing = 40, .bend = 60}};
  // The leap at 0.39 is midway between the two stretches, so rising and falling take 0.23 each.
  // The mirrored half starts at 0.8 and draws up the other leg.
  return MirroredLoop(1.6f, {{0, windUp}, {0.16f, stretch}, {0.39f, leap}, {0.62f, stretch}});
}

AnimationClip Cheer() {
  Pose pumping = Stretching();
  // Only the lean is set, which keeps the backward pitch of Stretching.
  pumping.spine.lean = -6;
  pumping.head = {.pitch = -14, .lean = -6};
  pumping.leftArm = {.swing = 32, .bend = -20};
  pumping.rightArm = {.swing = 30, .spread = -8, .bend = 30};
  // Stretching is on tiptoe with a toe angle of 25, which has to be cleared before the foot is put
  // flat.
  pumping.legs.toe = 0;
  pumping.legs.flat = true;
  return MirroredLoop(1.2f, {{0, WindingUp()}, {0.16f, Stretching()}, {0.33f, pumping}});
}

AnimationClip Clap() {
  Pose apart = poses::Standing();
  apart.head = {.pitch = -6};
  apart.arms = {.swing = 42, .spread = 12, .turn = 5, .bend = 72};
  Pose together = poses::Standing();
  together.arms = {.swing = 44, .spread = 12, .turn = 36, .bend = 70};
  // The knees dip on each clap, again with a bend of twice the swing.
  together.legs.swing = 9;
  together.legs.bend = 18;
  // The hands close in 0.16 and part in the remaining 0.2, so the clap is quicker than its
  // recovery.
  return Loop(0.36f, {{0, apart}, {0.16f, together}});
}

AnimationClip Dance() {
  const Pose point{.offset = {0.07f, 0, 0},
                   .hips = {.turn = 14, .lean = -7},
                   .spine = {.lean = 15},
                   .head = {.pitch = -12, .turn = 18},
                   .leftArm = {.swing = -45, .turn = 90, .bend = 95},
                   .rightArm = {.swing = 160, .spread = 32, .bend = 6},
                   .leftLeg = {.swing = 20, .spread = 22, .bend = 36, .toe = 20},
                   .rightLeg = {.swing = 4, .spread = 6, .bend = 8, .flat = true}};
  const Pose dip{.spine = {.pitch = 10},
                 .head = {.pitch = 4},
                 .arms = {.swing = 25, .spread = 30, .turn = 35, .bend = 105},
                 .legs = {.swing = 32, .spread = 10, .turn = 14, .bend = 62, .flat = true}};
  // The dip is alike on both sides and parts the two points: point at 0, dip at 0.3, mirrored
  // point at 0.6, dip at 0.9.
  return MirroredLoop(1.2f, {{0, point}, {0.3f, dip}});
}

AnimationClip Wave() {
  Pose out = poses::Standing();
  out.spine = {.lean = -5};
  out.head = {.lean = -6};
  out.rightArm = {.swing = 100, .spread = 70, .bend = 20};
  // Copied after the arm is raised, so just the elbow and a tilt of the head change between the
  // keys.
  Pose in = out;
  in.rightArm.bend = 72;
  in.head.lean = -10;
  // A plain loop, since a mirrored one would swap the waving arm halfway.
  return Loop(0.6f, {{0, out}, {0.3f, in}});
}

AnimationClip Sit() {
  Pose glancing = poses::Sitting();
  glancing.spine.pitch = 0;
  glancing.head = {.pitch = -3, .turn = 10};
  return MirroredLoop(4, {{0, poses::Sitting()}, {1, glancing}});
}

AnimationClip Ride() {
  Pose jolted = poses::Riding();
  // Added to Riding instead of set, so the jolt stays 3 and 6 degrees whatever the base pose
  // becomes.
  jolted.spine.pitch += 3;
  jolted.arms.bend += 6;
  return Loop(0.4f, {{0, poses::Riding()}, {0.2f, jolted}});
}

AnimationClip Jump() {
  // Shares its first key with Dive, so both leave the ground in the same way.
  return Clip({{0, TakeOff()}, {0.2f, poses::Airborne()}});
}

AnimationClip Slide() {
  Pose dropping = poses::Sliding();
  // Starts less far back, at 25 instead of 58, so the body is seen to drop into the slide.
  dropping.hips.pitch = -25;
  return Clip({{0, dropping}, {0.2f, poses::Sliding()}});
}

AnimationClip Dive() {
  return Clip({{0, TakeOff()}, {0.2f, poses::Diving()}});
}

AnimationClip Land() {
  const Pose reaching{.arms = {.swing = 30, .spread = 55, .bend = 25},
                      .legs = {.swing = 22, .spread = 8, .bend = 28, .flat = true}};
  return Clip({{0, reaching}, {0.16f, poses::Crouching()}, {0.45f, poses::Standing()}})
      .WithEvent(0.3f, "Landed");
}

AnimationClip Roll() {
  Pose rising = poses::Crouching();
  // The same crouch one full turn on, at 22 + 360 = 382. The pitch then climbs all the way, 22,
  // 80, 305, 382; ending at 22 would unwind the roll backwards from 305.
  rising.hips.pitch += 360;
  return Clip({{0, poses::Crouching()}, {0.16f, Tucked(80)}, {0.58f, Tucked(305)}, {0.8f, rising}})
      .WithEvent(0.8f, "Rolled");
}

}  // namespace kit::clips
