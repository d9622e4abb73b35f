/*
 * Decodes sound files and mixes them through SDL_mixer. The first Sound opens the shared Output,
 * on a real device or else on SDL's dummy driver. A Voice holds its Sound and a Sound holds the
 * Output, so neither a chunk nor the device can go while a voice still uses it.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/engine/console.h"
#include "platform/engine/engine_state.h"
#include "platform/math/scalar.h"

namespace mixer {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
// 44100 samples * 2 speakers * 2 bytes = 176400, so a decoded chunk of 352800 bytes lasts 2
// seconds.
constexpr int kBytesPerSecond = kSampleRate * kSpeakers * sizeof(Sint16);

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No change of format is allowed, so a sound's length does not depend on the hardware.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) == 0) return true;
  // SDL counts the starts of a subsystem, so a failed open has to give its own one back.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

/// Sounds can be decoded only while some device is open.
bool OpenSilentDevice() {
  // Override priority beats a driver chosen through the environment. The hint is reset afterwards
  // so that a later open looks for real hardware again.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool isOpen = OpenDevice();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return isOpen;
}

}  // namespace

/// The open device and its channels. Every sound shares it, so it closes after the last of them.
class Output {
 public:
  static std::shared_ptr<Output> Shared() {
    std::shared_ptr<Output>& output = EngineState<std::shared_ptr<Output>>();
    if (!output) output = std::make_shared<Output>();
    return output;
  }

  Output() {
    if (OpenDevice()) return;
    console::Warning("There is no sound device, so nothing will be heard: {}", SDL_GetError());
    if (!OpenSilentDevice()) throw std::runtime_error(SDL_GetError());
  }

  ~Output() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int TakeChannel() {
    // Takes the lowest free channel. With 0 and 1 both taken, the search ends at 2 and the mixer
    // is grown to 3 channels.
    const int channel = std::find(_isTaken.begin(), _isTaken.end(), false) - _isTaken.begin();
    if (channel == std::ssize(_isTaken)) _isTaken.resize(Mix_AllocateChannels(channel + 1));
    _isTaken[channel] = true;
    return channel;
  }

  void ReturnChannel(int channel) { _isTaken[channel] = false; }

 private:
  std::vector<bool> _isTaken;
};

// _output is declared before _chunk and so is initialised first; Mix_LoadWAV needs the open device
// to know the format to convert to.
Sound::Sound(const std::string& path) : _output(Output::Shared()), _chunk(Mix_LoadWAV(path.c_str())) {
  if (!_chunk)
    throw std::runtime_error(fmt::format("Cannot read the sound \"{}\": {}", path, Mix_GetError()));
}

Sound::~Sound() {
  Mix_FreeChunk(_chunk);
}

double Sound::Seconds() const {
  return static_cast<double>(_chunk->alen) / kBytesPerSecond;
}

Voice::Voice(std::shared_ptr<const Sound> sound, float volume, bool repeats)
    : _sound(std::move(sound)), _channel(_sound->_output->TakeChannel()), _repeats(repeats) {
  constexpr int kForever = -1;
  // Set before playing, because a reused channel still has the volume of its previous voice.
  SetVolume(volume);
  Mix_PlayChannel(_channel, _sound->_chunk, repeats ? kForever : 0);
}

Voice::~Voice() {
  // Halted before it is returned, so that the next voice gets a silent channel and nothing reads
  // the chunk once _sound lets go of it.
  Mix_HaltChannel(_channel);
  _sound->_output->ReturnChannel(_channel);
}

void Voice::SetVolume(float volume) {
  Mix_Volume(_channel, ToInt(std::round(Clamp01(volume) * MIX_MAX_VOLUME)));
}

}  // namespace mixer
