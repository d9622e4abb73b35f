#include "platform/audio/audio_source.h"

#include <cmath>

#include "platform/engine/timing.h"

void AudioSource::Play() {
  Stop();
  if (!IsEnabled() || !object().IsActive() || !clip || clip->Length() == 0) return;
  _sound = clip->_sound;
  _passEnd = timing::RealNow() + _sound->Seconds();
  _voice.emplace(_sound, volume, loop);
}

void AudioSource::Stop() {
  _sound.reset();
  _voice.reset();
}

bool AudioSource::IsPlaying() const {
  return _sound && (loop || timing::RealNow() < _passEnd);
}

void AudioSource::OnCreate() {
  if (playOnCreate) Play();
}

void AudioSource::OnFrame() {
  if (_voice) _voice->SetVolume(volume);
  if (_sound && timing::RealNow() >= _passEnd) FinishPass();
}

void AudioSource::FinishPass() {
  if (loop) {
    const double length = _sound->Seconds();
    _passEnd = timing::RealNow() + length - std::fmod(timing::RealNow() - _passEnd, length);
    if (!_voice->Repeats()) _voice.emplace(_sound, volume, true);
    return;
  }
  _sound.reset();
  // The device lags a little behind the clock, so a voice that ends by itself is left to ring out.
  if (_voice->Repeats()) _voice.reset();
}
