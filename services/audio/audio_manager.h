#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

namespace quorin::gameplay::service {

/// One entry of the `AudioManager`'s table. An entry marked as neither kind is music.
struct AudioClipAttribute {
  std::string name;                      ///< Filled in by the manager, from the clip.
  bool usePreloadedAudioSource = false;  ///< It has a source of its own, so a second play restarts it.
  float volumn = 1;                      ///< 0 to 1.
  Ref<AudioClip> audioClip;
  bool IsMusic = false;
  bool IsSoundFX = false;
};

/// Plays the sounds of a table by name, under two stored switches: one for music, one for sound effects. The
/// first one made outlives scene changes.
///
/// Entries without a source of their own share a pool, which grows as plays overlap and shrinks over time.
class AudioManager final : public Component {
 public:
  static inline Ref<AudioManager> Instance;

  // Preferences keys that hold 1 while their kind is switched off.

  static constexpr const char* IS_GAME_MUSIC_DISABLED = "GAME_MUSIC_CONTROLLER";
  static constexpr const char* IS_GAME_SOUNDFX_DISABLED = "GAME_SOUNDFX_CONTROLLER";

  float lifeCycleCheckDuration = 1;  ///< Seconds between two looks for an idle pool source, 0 to 5.
  std::vector<AudioClipAttribute> audio;

  /// Does nothing while the entry's kind is switched off. Here and below, a sound that is not in the table is
  /// a console error.
  void PlaySound(std::string_view name, bool loop = false);
  void PlaySound(Ref<AudioClip> soundClip, bool loop = false) { PlaySound(soundClip->name, loop); }

  /// Stops every play of the entry.
  void StopSound(std::string_view name);
  void StopSound(Ref<AudioClip> soundClip) { StopSound(soundClip->name); }

  bool IsMusicEnabled() const;
  bool IsSoundFXEnabled() const;

  // Switching a kind off stops its sounds; switching it on restarts nothing.

  void EnableMusic();
  void DisableMusic();
  void EnableSoundFX();
  void DisableSoundFX();

  /// Whether any source holds the clip, even one that has finished playing it.
  bool IsSoundAlreadyPlayingInAnyAudioSource(Ref<AudioClip> soundClip) const;

  /// Stops everything and goes back to fresh preloaded sources and an empty pool.
  void ResetAudioSource();

  void OnCreate() override;

 private:
  struct AudioSourceAttribute {
    Ref<AudioSource> audioSourceReference;
    double autoDestructTime = 0;  ///< The game time after which a pool source may be removed.
  };

  const AudioClipAttribute* FindEntry(std::string_view name) const;
  void CreatePreloadedSources();
  AudioSourceAttribute& CreateSource();
  Ref<AudioSource> FindSourceHolding(Ref<AudioClip> clip) const;
  Ref<AudioSource> LendPoolSource(const AudioClipAttribute& entry);
  void RenewRunOutTime(AudioSourceAttribute& source) const;

  Routine RunLifeCycle();
  void RemoveOneRunOutSource();

  std::vector<AudioSourceAttribute> m_AudioSourceList;  ///< The preloaded ones, and then the pool.
  int m_NumberOfPreloadedAudio = 0;
};

}  // namespace quorin::gameplay::service
