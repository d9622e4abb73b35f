/*
 * Plays the table's clips by name through a single list of audio sources, in which the preloaded
 * ones come first and the pool follows. `OnCreate` fills in the entries before it builds the
 * preloaded sources and starts the routine that trims the pool. A play looks up its entry, checks
 * the stored switches, and then either restarts the entry's own source or borrows an idle pool
 * source. `m_NumberOfPreloadedAudio` marks where the pool begins, so whatever changes the list
 * must keep that border right.
 */
#include "services/audio/audio_manager.h"

#include <algorithm>
#include <utility>

#include "platform/audio/audio_listener.h"
#include "platform/engine/console.h"
#include "platform/engine/timing.h"
#include "platform/routine/routine.h"
#include "platform/scene/singleton.h"
#include "platform/storage/prefs.h"

namespace quorin::gameplay::service {
namespace {

void Assign(AudioSource& source, const AudioClipAttribute& entry) {
  source.clip = entry.audioClip;
  source.volume = entry.volumn;
}

}  // namespace

void AudioManager::PlaySound(std::string_view name, bool loop) {
  const AudioClipAttribute* entry = FindEntry(name);
  if (!entry) {
    console::Error("Invalid AudioClip name : {}", name);
    return;
  }
  const bool isAllowed = (entry->IsMusic && IsMusicEnabled()) || (entry->IsSoundFX && IsSoundFXEnabled());
  if (!isAllowed) return;

  // The preloaded sources stand first in the list, so the search by clip meets the entry's own
  // source before a pool source that holds the same clip.
  const Ref<AudioSource> source =
      entry->usePreloadedAudioSource ? FindSourceHolding(entry->audioClip) : LendPoolSource(*entry);
  if (!source) return;
  source->loop = loop;
  source->Play();
}

void AudioManager::StopSound(std::string_view name) {
  if (!FindEntry(name)) {
    console::Error(
        "{} : The following sound clip wasn't added to AudioManager, please add it to audio manager", name);
    return;
  }
  for (const auto& [source, runOutTime] : m_AudioSourceList) {
    if (!source->clip || source->clip->name != name) continue;
    source->Stop();
    // Left set, the flag would make `RemoveOneRunOutSource` renew this stopped source while music
    // is on, and the pool would not shrink.
    source->loop = false;
  }
}

bool AudioManager::IsMusicEnabled() const {
  return prefs::GetInt(IS_GAME_MUSIC_DISABLED) == 0;
}

bool AudioManager::IsSoundFXEnabled() const {
  return prefs::GetInt(IS_GAME_SOUNDFX_DISABLED) == 0;
}

void AudioManager::EnableMusic() {
  prefs::SetInt(IS_GAME_MUSIC_DISABLED, 0);
}

void AudioManager::DisableMusic() {
  prefs::SetInt(IS_GAME_MUSIC_DISABLED, 1);
  for (auto& [source, runOutTime] : m_AudioSourceList) {
    for (const AudioClipAttribute& entry : audio) {
      if (!entry.IsMusic || entry.audioClip != source->clip) continue;
      source->Stop();
      // Moving the time up to now lets the coming checks remove the silenced pool source without
      // waiting for the clip's length to pass.
      if (!entry.usePreloadedAudioSource) runOutTime = timing::Now();
    }
  }
}

void AudioManager::EnableSoundFX() {
  prefs::SetInt(IS_GAME_SOUNDFX_DISABLED, 0);
}

void AudioManager::DisableSoundFX() {
  prefs::SetInt(IS_GAME_SOUNDFX_DISABLED, 1);
  for (const auto& [source, runOutTime] : m_AudioSourceList) {
    for (const AudioClipAttribute& entry : audio) {
      if (entry.IsSoundFX && entry.audioClip == source->clip) source->Stop();
    }
  }
}

bool AudioManager::IsSoundAlreadyPlayingInAnyAudioSource(Ref<AudioClip> soundClip) const {
  if (std::ranges::count(audio, soundClip, &AudioClipAttribute::audioClip) == 0) {
    console::Error("Invalid AudioSource");
    return false;
  }
  return FindSourceHolding(soundClip) != nullptr;
}

void AudioManager::ResetAudioSource() {
  // The list is emptied before the sources are made again, because `CreatePreloadedSources` takes
  // the whole list's size as the preloaded count; a leftover pool source would be counted as
  // preloaded and escape trimming.
  for (const auto& [source, runOutTime] : std::exchange(m_AudioSourceList, {})) {
    source->Stop();
    source->object().Destroy();
  }
  CreatePreloadedSources();
}

void AudioManager::OnCreate() {
  KeepPersistentInstance(Instance, *this);
  object().GetOrAdd<AudioListener>();
  for (AudioClipAttribute& entry : audio) {
    entry.name = entry.audioClip->name;
    entry.audioClip->LoadAudioData();
    if (!entry.IsSoundFX) entry.IsMusic = true;
  }
  CreatePreloadedSources();
  StartRoutine(RunLifeCycle());
}

const AudioClipAttribute* AudioManager::FindEntry(std::string_view name) const {
  const auto entry = std::ranges::find(audio, name, &AudioClipAttribute::name);
  return entry == audio.end() ? nullptr : &*entry;
}

void AudioManager::CreatePreloadedSources() {
  for (const AudioClipAttribute& entry : audio) {
    if (entry.usePreloadedAudioSource) Assign(*CreateSource().audioSourceReference, entry);
  }
  m_NumberOfPreloadedAudio = std::ssize(m_AudioSourceList);
}

AudioManager::AudioSourceAttribute& AudioManager::CreateSource() {
  const Ref<SceneObject> child =
      object().CreateChild(fmt::format("Audio Source ({})", m_AudioSourceList.size()));
  const Ref<AudioSource> source = child->Add<AudioSource>();
  source->playOnCreate = false;
  m_AudioSourceList.push_back({source});
  return m_AudioSourceList.back();
}

Ref<AudioSource> AudioManager::FindSourceHolding(Ref<AudioClip> clip) const {
  for (const auto& [source, runOutTime] : m_AudioSourceList) {
    if (source->clip == clip) return source;
  }
  return {};
}

Ref<AudioSource> AudioManager::LendPoolSource(const AudioClipAttribute& entry) {
  // The search starts past the preloaded sources, so an entry's own source is never lent to
  // another sound.
  const auto idle =
      std::find_if(m_AudioSourceList.begin() + m_NumberOfPreloadedAudio, m_AudioSourceList.end(),
                   [](const auto& source) { return !source.audioSourceReference->IsPlaying(); });
  AudioSourceAttribute& source = idle == m_AudioSourceList.end() ? CreateSource() : *idle;
  Assign(*source.audioSourceReference, entry);
  RenewRunOutTime(source);
  return source.audioSourceReference;
}

void AudioManager::RenewRunOutTime(AudioSourceAttribute& source) const {
  // The grace keeps a source a little past its clip's end: with a check every 1 second, a 2-second
  // clip lent at time 10 runs out at about 12.33.
  const double grace = lifeCycleCheckDuration / 3;
  source.autoDestructTime = timing::Now() + source.audioSourceReference->clip->Length() + grace;
}

Routine AudioManager::RunLifeCycle() {
  while (true) {
    co_await Seconds(lifeCycleCheckDuration);
    RemoveOneRunOutSource();
  }
}

// At most one source goes per check, so three idle ones take three checks to clear. The return
// straight after the erase matters, since erasing invalidates the iterator.
void AudioManager::RemoveOneRunOutSource() {
  for (auto source = m_AudioSourceList.begin() + m_NumberOfPreloadedAudio; source != m_AudioSourceList.end();
       ++source) {
    if (source->autoDestructTime >= timing::Now()) continue;
    if (source->audioSourceReference->loop && IsMusicEnabled()) {
      RenewRunOutTime(*source);
      continue;
    }
    source->audioSourceReference->object().Destroy();
    m_AudioSourceList.erase(source);
    return;
  }
}

}  // namespace quorin::gameplay::service
