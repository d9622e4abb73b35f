#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector.h"

/// One local property of one transform over time.
struct Track {
  enum class Property { Position, Rotation, Scale };

  struct Key {
    float time;  ///< Seconds from the clip's start.
    Vec3 value;  ///< A rotation is in Euler degrees, so it may go round any number of times.
  };

  /// Smooth through the keys, and never beyond them. A track that `loops` does not slow down at its ends.
  Vec3 At(float time, bool loops) const;

  std::string target;  ///< The name of an object below the animator's; empty for the animator's own.
  Property property = Property::Rotation;
  std::vector<Key> keys;  ///< In order of time.
};

/// A keyframed movement, which lasts until its last key and then holds that pose. Copies share their tracks.
///
///     const Track turn{.target = "Rotor", .keys = {{0, kZero}, {2, {0, 360, 0}}}};
///     const AnimationClip spin = AnimationClip({turn}).Looped().WithEvent(1, "HalfWay");
class AnimationClip {
 public:
  struct Mark {
    float time;
    std::string name;
  };

  /// Moves nothing.
  AnimationClip() : AnimationClip(std::vector<Track>()) {}
  explicit AnimationClip(std::vector<Track> tracks);

  /// A copy that starts again at its end. Each track's last key should match its first.
  [[nodiscard]] AnimationClip Looped() const;
  /// A copy that is stretched or squeezed to last `seconds`, events and all.
  [[nodiscard]] AnimationClip Lasting(float seconds) const;
  /// A copy that raises the animator's event `name` whenever it passes `time`.
  [[nodiscard]] AnimationClip WithEvent(float time, std::string name) const;

  float Length() const { return _length; }
  bool Loops() const { return _loops; }
  const std::vector<Track>& Tracks() const { return *_tracks; }
  const std::vector<Mark>& Events() const { return _events; }

  /// The time within the clip after `seconds` of playing it.
  float TimeAfter(double seconds) const;

 private:
  std::shared_ptr<const std::vector<Track>> _tracks;
  std::vector<Mark> _events;
  float _length = 0;
  bool _loops = false;
};
