#pragma once

#include <memory>
#include <string>

#include "platform/assets/asset.h"

namespace mixer {
class Sound;
}

/// A sound file: WAV, Ogg, MP3 or FLAC. It is decoded when first needed.
class AudioClip final : public Asset {
 public:
  AudioClip(std::string clipName, std::string path);

  /// Decodes the file now, so that the first play does not have to. A missing or damaged file is one console
  /// error, and gives false from then on.
  bool LoadAudioData();

  /// Seconds; 0 when the file cannot be read.
  double Length();

 private:
  friend class AudioSource;

  std::string _path;
  bool _hasTriedLoading = false;
  std::shared_ptr<const mixer::Sound> _sound;
};
