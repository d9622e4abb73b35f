/*
 * Evaluates keyframed tracks and derives changed copies of a clip. Track::At finds the two keys
 * around a time and joins them with a spline whose end slopes come from SlopeAt. Looped, Lasting
 * and WithEvent leave the clip they are called on as it is. The track list never changes once
 * built, so copies share it, and Lasting has to build a new one.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/math/spline.h"

namespace {

using Keys = std::vector<Track::Key>;

Vec3 SlopeFrom(const Keys& keys, std::size_t index) {
  const float span = keys[index + 1].time - keys[index].time;
  return span > 0 ? (keys[index + 1].value - keys[index].value) / span : kZero;
}

/// The harmonic mean of the slopes on both sides, or 0 at a turning point: such a curve cannot overshoot.
Vec3 SlopeAt(const Keys& keys, std::size_t index, bool loops) {
  const std::size_t last = keys.size() - 1;
  if (!loops && (index == 0 || index == last)) return kZero;
  // In a loop the last key stands for the first, so both take their slopes from the last span and
  // the first span, and the movement runs on smoothly across the seam.
  const Vec3 before = SlopeFrom(keys, index == 0 ? last - 1 : index - 1);
  const Vec3 after = SlopeFrom(keys, index == last ? 0 : index);
  const auto mean = [](float first, float second) {
    return first * second > 0 ? 2 * first * second / (first + second) : 0;
  };
  return {mean(before.x, after.x), mean(before.y, after.y), mean(before.z, after.z)};
}

}  // namespace

Vec3 Track::At(float time, bool loops) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.at(0).value;
  if (next == keys.end()) return keys.back().value;

  const auto end = [&](std::size_t index) {
    return SplineEnd<Vec3>{keys[index].time, keys[index].value, SlopeAt(keys, index, loops)};
  };
  const std::size_t nextIndex = next - keys.begin();
  return SplineAt(end(nextIndex - 1), end(nextIndex), time);
}

AnimationClip::AnimationClip(std::vector<Track> tracks) {
  // The length is read from each track's last key, so tracks without keys have to go first.
  std::erase_if(tracks, [](const Track& track) { return track.keys.empty(); });
  for (const Track& track : tracks) _length = std::max(_length, track.keys.back().time);
  _tracks = std::make_shared<const std::vector<Track>>(std::move(tracks));
}

AnimationClip AnimationClip::Looped() const {
  AnimationClip copy = *this;
  // A clip of length 0 stays unlooped, since TimeAfter and the animator divide by the length of a
  // looping clip.
  copy._loops = _length > 0;
  return copy;
}

AnimationClip AnimationClip::Lasting(float seconds) const {
  if (_length <= 0 || seconds <= 0) return *this;
  const float stretch = seconds / _length;
  std::vector<Track> tracks = *_tracks;
  for (Track& track : tracks) {
    for (Track::Key& key : track.keys) key.time *= stretch;
  }
  AnimationClip copy(std::move(tracks));
  copy._loops = _loops;
  for (const Mark& event : _events) copy._events.push_back({event.time * stretch, event.name});
  return copy;
}

AnimationClip AnimationClip::WithEvent(float time, std::string name) const {
  AnimationClip copy = *this;
  copy._events.push_back({time, std::move(name)});
  return copy;
}

float AnimationClip::TimeAfter(double seconds) const {
  // A looping clip of 2 s that has played for 5 s has 2 full laps behind it and stands at 1 s.
  return static_cast<float>(_loops ? seconds - std::floor(seconds / _length) * _length : seconds);
}
