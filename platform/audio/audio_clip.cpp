/*
 * Decodes the file on the first call that needs it and remembers the outcome, good or bad.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/mixer.h"
#include "platform/engine/console.h"

AudioClip::AudioClip(std::string clipName, std::string path) : _path(std::move(path)) {
  name = std::move(clipName);
}

bool AudioClip::LoadAudioData() {
  // The flag is set before the attempt, so a failure leaves _sound null and is not tried again.
  if (!std::exchange(_hasTriedLoading, true)) {
    console::Guarded([this] { _sound = std::make_shared<mixer::Sound>(_path); });
  }
  return _sound != nullptr;
}

double AudioClip::Length() {
  return LoadAudioData() ? _sound->Seconds() : 0;
}
