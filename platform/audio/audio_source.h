#pragma once

#include <memory>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

/// Plays one clip at a time; the sounds of several sources overlap.
///
/// Whether it is playing is decided by the engine's real-time clock and never by the sound device, so a run
/// is the same on every machine. It stops when it is disabled.
class AudioSource final : public Component {
 public:
  Ref<AudioClip> clip;  ///< A change counts from the next `Play`.
  float volume = 1;     ///< 0 to 1.
  bool loop = false;
  bool playOnCreate = true;

  /// Starts the clip from its beginning. With no clip, or one that cannot be read, the source stays stopped.
  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { Stop(); }

  void FinishPass();

  std::shared_ptr<const mixer::Sound> _sound;  ///< Set while playing.
  double _passEnd = 0;                         ///< The real time at which the sound next reaches its end.
  std::optional<mixer::Voice> _voice;
};
