/*
 * Turns poses given in degrees into animation clips. Each pose becomes one set of angles per bone,
 * and these become rotation tracks. The height of the hips is then worked out from those tracks,
 * by measuring how far the turned body reaches below them, so the rotations have to be complete
 * first. All the public clip makers end in `MakeClip`; the looping ones only add keys before that.
 */
#include "content/kit/figure/pose.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "content/kit/figure/skeleton.h"
#include "platform/math/scalar.h"

namespace kit {
namespace {

using enum HumanBone;

Arm operator+(const Arm& both, const Arm& one) {
  return {both.swing + one.swing, both.spread + one.spread, both.turn + one.turn, both.bend + one.bend};
}

Leg operator+(const Leg& both, const Leg& one) {
  // A level sole asked for on both legs cannot be switched off for one.
  return {both.swing + one.swing, both.spread + one.spread, both.turn + one.turn,
          both.bend + one.bend,   both.toe + one.toe,       both.flat || one.flat};
}

Vec3 AnglesOf(const Tilt& tilt) {
  // A positive turn about z tips the top to the left, so a lean to the right changes sign.
  return {tilt.pitch, tilt.turn, -tilt.lean};
}

// `side` is 1 on the right and -1 on the left.

void PoseArm(const Arm& arm, float side, Vec3& shoulder, Vec3& elbow) {
  // Spread and turn count outwards and inwards on either arm, and `side` makes them mirror each
  // other. The swing is negated because a positive pitch takes a hanging arm backwards.
  shoulder = {-arm.swing, -arm.turn * side, arm.spread * side};
  elbow = {-arm.bend, 0, 0};
}

void PoseLeg(const Leg& leg, float side, const Tilt& hips, Vec3& hip, Vec3& knee, Vec3& ankle) {
  hip = {-leg.swing, leg.turn * side, leg.spread * side};
  knee = {leg.bend, 0, 0};
  ankle = {leg.toe, 0, 0};
  // Undoes what the hips, thigh and shin add up to. A squat with swing 60 and bend 120 gives 60 -
  // 120 = -60 at the ankle, and -60 + 120 - 60 = 0. The remainder makes a somersault's 360 count
  // as 0, so that the ankle does not spin round.
  if (leg.flat) ankle += Vec3(leg.swing - leg.bend - std::remainder(hips.pitch, 360.f), 0, hips.lean - hip.z);
}

PerBone<Vec3> AnglesOf(const Pose& pose) {
  PerBone<Vec3> angles;
  angles[Hips] = AnglesOf(pose.hips);
  angles[Spine] = AnglesOf(pose.spine);
  // The head is turned at the neck, which carries it.
  angles[Neck] = AnglesOf(pose.head);
  PoseArm(pose.arms + pose.leftArm, -1, angles[LeftUpperArm], angles[LeftLowerArm]);
  PoseArm(pose.arms + pose.rightArm, 1, angles[RightUpperArm], angles[RightLowerArm]);
  PoseLeg(pose.legs + pose.leftLeg, -1, pose.hips, angles[LeftUpperLeg], angles[LeftLowerLeg],
          angles[LeftFoot]);
  PoseLeg(pose.legs + pose.rightLeg, 1, pose.hips, angles[RightUpperLeg], angles[RightLowerLeg],
          angles[RightFoot]);
  return angles;
}

// The keys hold angles, not quaternions, so going from 0 to 360 is a full turn and not a
// standstill.
PerBone<Track> RotationTracks(const std::vector<PoseKey>& keys) {
  PerBone<Track> tracks;
  for (const skeleton::Bone& each : skeleton::Bones()) tracks[each.bone].target = NameOf(each.bone);
  for (const auto& [time, pose] : keys) {
    const PerBone<Vec3> angles = AnglesOf(pose);
    for (int bone = 0; bone < kHumanBoneCount; ++bone)
      tracks.values[bone].keys.push_back({time, angles.values[bone]});
  }
  return tracks;
}

float GroundedHipsHeight(const PerBone<Track>& tracks, float time, bool loops) {
  PerBone<Quat> rotations;
  for (int bone = 0; bone < kHumanBoneCount; ++bone)
    rotations.values[bone] = Euler(tracks.values[bone].At(time, loops));
  return skeleton::DepthBelowHips(rotations);
}

/// The moments at which a clip is set down on the ground: its keys, and some between each two.
std::vector<float> GroundingTimes(const std::vector<PoseKey>& keys) {
  // Bones turn along arcs, so the ground can be missed between two keys whose heights are right.
  // Keys 0.1 s apart get 4 steps; keys 1 s apart would get 40 and are held to 12.
  constexpr float kInterval = 0.025f;
  constexpr int kMostStepsBetweenKeys = 12;

  // Throws if there are no keys. The first key adds no further time below, as it lies 0 s from
  // itself.
  std::vector<float> times{keys.at(0).time};
  for (const PoseKey& key : keys) {
    const float from = times.back();
    const int steps = std::min(ToInt(std::ceil((key.time - from) / kInterval)), kMostStepsBetweenKeys);
    for (int step = 1; step <= steps; ++step)
      times.push_back(Lerp(from, key.time, InverseLerp(0, steps, step)));
  }
  return times;
}

Track HipsTrack(const std::vector<PoseKey>& keys, const PerBone<Track>& rotations, bool loops) {
  Track offsets;
  Track aloftness;
  for (const auto& [time, pose] : keys) {
    offsets.keys.push_back({time, pose.offset});
    // Stored as 0 or 1 so that the track blends it. Halfway between a grounded and an aloft key,
    // the hips are midway between the grounded height and the standing one.
    aloftness.keys.push_back({time, Vec3(pose.aloft)});
  }

  Track hips{.target = std::string(NameOf(Hips)), .property = Track::Property::Position, .keys = {}};
  for (const float time : GroundingTimes(keys)) {
    const float height =
        Lerp(GroundedHipsHeight(rotations, time, loops), skeleton::kHipsHeight, aloftness.At(time, loops).y);
    hips.keys.push_back({time, offsets.At(time, loops) + kUp * height});
  }
  return hips;
}

AnimationClip MakeClip(const std::vector<PoseKey>& keys, bool loops) {
  const PerBone<Track> rotations = RotationTracks(keys);
  std::vector<Track> tracks{HipsTrack(keys, rotations, loops)};
  for (const skeleton::Bone& each : skeleton::Bones()) {
    // A pose has no angles for these bones, so they get no track.
    if (each.bone != Head && each.bone != LeftHand && each.bone != RightHand)
      tracks.push_back(rotations[each.bone]);
  }
  const AnimationClip clip(std::move(tracks));
  return loops ? clip.Looped() : clip;
}

}  // namespace

Pose Mirrored(Pose pose) {
  pose.offset.x = -pose.offset.x;
  // Arms and legs need only be swapped, since their angles already count from the body's middle;
  // the tilts count to the right and change sign.
  for (Tilt* tilt : {&pose.hips, &pose.spine, &pose.head}) *tilt = {tilt->pitch, -tilt->turn, -tilt->lean};
  std::swap(pose.leftArm, pose.rightArm);
  std::swap(pose.leftLeg, pose.rightLeg);
  return pose;
}

AnimationClip Clip(const std::vector<PoseKey>& keys) {
  return MakeClip(keys, false);
}

AnimationClip Hold(const Pose& pose) {
  return Clip({{0, pose}});
}

AnimationClip Loop(float seconds, std::vector<PoseKey> keys) {
  // Repeating the first pose at the end closes the loop. The given keys must all come before
  // `seconds`, and there must be at least one.
  keys.push_back({seconds, keys.at(0).pose});
  return MakeClip(keys, true);
}

AnimationClip MirroredLoop(float seconds, const std::vector<PoseKey>& firstHalf) {
  std::vector<PoseKey> keys = firstHalf;
  // With `seconds` at 1, keys at 0 and 0.25 gain mirrored ones at 0.5 and 0.75, and `Loop` adds
  // the first pose again at 1. Keys of the first half must therefore lie before `seconds / 2`.
  for (const auto& [time, pose] : firstHalf) keys.push_back({time + seconds / 2, Mirrored(pose)});
  return Loop(seconds, std::move(keys));
}

}  // namespace kit
