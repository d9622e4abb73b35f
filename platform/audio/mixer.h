#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

/// The sound output. Scripts use `AudioClip` and `AudioSource` instead.
///
/// It opens when the first sound is loaded. Without a sound device it warns once and mixes into nothing.
namespace mixer {

class Output;

/// A sound file, decoded whole.
class Sound {
 public:
  /// Throws when the file is missing or damaged.
  explicit Sound(const std::string& path);
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;
  ~Sound();

  double Seconds() const;

 private:
  friend class Voice;

  std::shared_ptr<Output> _output;
  Mix_Chunk* _chunk;
};

/// One sound being mixed with the others, on a channel of its own. It falls silent when it is destroyed.
class Voice {
 public:
  /// `volume` is from 0 to 1.
  Voice(std::shared_ptr<const Sound> sound, float volume, bool repeats);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void SetVolume(float volume);
  bool Repeats() const { return _repeats; }

 private:
  std::shared_ptr<const Sound> _sound;
  int _channel;
  bool _repeats;
};

}  // namespace mixer
