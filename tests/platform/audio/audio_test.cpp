/*
 * Tests playback in two ways. One fixture has SDL write its mix to a file and measures how loud
 * single pitches are in it, which shows what would really be heard. The other asks the sources
 * whether they are playing, across real time, missing devices and bad files. Sounds are generated
 * tones, so the expected pitch, length and volume are known exactly.
 */
#include <unistd.h>

#include <complex>
#include <cstdlib>
#include <cstring>

#include "platform/audio/audio_source.h"
#include "platform/engine/timing.h"
#include "platform/math/scalar.h"
#include "platform/storage/files.h"
#include "tests/support/media_test.h"

namespace {

class AudioTest : public MediaTest {
 protected:
  Ref<AudioSource> Play(Ref<AudioClip> clip, bool loop = false, float volume = 1) {
    return Spawn<AudioSource>([&](AudioSource& source) {
      source.clip = clip;
      source.loop = loop;
      source.volume = volume;
    });
  }
};

/// Sends the mixed output to a file, as 16-bit stereo.
class MixedOutputTest : public AudioTest {
 protected:
  MixedOutputTest() {
    // SDL reads these variables when it starts its audio, so they have to be set before a sound is
    // played.
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", _path.c_str(), true);
  }

  /// Waits for a tenth of a second that is mixed wholly after this call.
  void Listen() {
    constexpr std::size_t kBytesInFlight = 16384;
    // The size is rounded down to a whole sample of four bytes, or left and right could be swapped
    // or split: 10,003 bytes count as 10,000. The margin then skips what may have been mixed
    // before the call but not yet written.
    const std::size_t start = files::Read(_path).size() / sizeof(Sample) * sizeof(Sample) + kBytesInFlight;
    const std::size_t length = _heard.size() * sizeof(Sample);
    std::string bytes;
    while ((bytes = files::Read(_path)).size() < start + length) usleep(10'000);
    std::memcpy(_heard.data(), bytes.data() + start, length);
  }

  /// The amplitude of one pitch in what was last heard, with 1 for a `Tone` at full volume.
  double Loudness(double hertz) const {
    std::complex<double> sum;
    for (std::size_t index = 0; index < _heard.size(); ++index) {
      // Turning each sample by the pitch's phase makes that pitch add up, while the others cancel
      // out.
      sum += std::polar(1.0, 2 * kPi * hertz * index / kRate) * static_cast<double>(_heard[index].left);
    }
    // A wave of amplitude A adds up to about A * N / 2 over N samples, so 2 / N gives A back.
    return 2 * std::abs(sum) / _heard.size() / 8192;
  }

 private:
  struct Sample {
    std::int16_t left;
    std::int16_t right;
  };
  static constexpr int kRate = 44100;

  std::string _path = PathOf("output.raw");
  // A tenth of a second holds whole cycles of any pitch that is a multiple of 10 Hz, so the tones
  // in these tests do not leak into each other's measurement.
  std::array<Sample, kRate / 10> _heard;
};

TEST_F(MixedOutputTest, OverlappingSoundsAreBothHeardAtTheirVolumesUntilStopped) {
  const Ref<AudioSource> low = Play(Tone("low", 0.2, 400), true);
  const Ref<AudioSource> high = Play(Tone("high", 0.2, 1000), true, 0.5f);
  Listen();
  EXPECT_NEAR(Loudness(400), 1, 0.05);
  EXPECT_NEAR(Loudness(1000), 0.5, 0.05);
  EXPECT_NEAR(Loudness(700), 0, 0.05);

  low->Stop();
  high->volume = 1;
  RunFrames();
  Listen();
  EXPECT_NEAR(Loudness(400), 0, 0.05);
  EXPECT_NEAR(Loudness(1000), 1, 0.05);

  high->loop = false;
  // With `loop` off the pass under way still plays out, and 0.2 s is the full length of the clip.
  RunSeconds(0.2f);
  Listen();
  EXPECT_NEAR(Loudness(1000), 0, 0.05);
}

TEST_F(MixedOutputTest, AnyNumberOfSoundsCanOverlap) {
  // Twelve tones at a quarter volume add up to at most three times a full `Tone`, or 24,576, which
  // still fits into 16 bits without clipping.
  for (int hertz = 100; hertz <= 1200; hertz += 100)
    Play(Tone(std::to_string(hertz), 0.1, hertz), true, 0.25f);
  Listen();
  for (int hertz = 100; hertz <= 1200; hertz += 100) EXPECT_NEAR(Loudness(hertz), 0.25, 0.05) << hertz;
}

TEST_F(AudioTest, PlaybackFollowsTheEnginesRealTimeWithOrWithoutADevice) {
  for (const auto& [driver, warnings] : {std::pair{"dummy", 0u}, {"no such device", 1u}}) {
    setenv("SDL_AUDIODRIVER", driver, true);
    // The new driver only takes effect when the audio is started again.
    Restart();
    // Game time stands still, so a sound that ends on time must be following real time.
    timing::SetScale(0);
    const Ref<AudioSource> once = Play(Tone("once", 0.5));
    const Ref<AudioSource> looped = Play(Tone("looped", 0.2), true);
    EXPECT_NEAR(once->clip->Length(), 0.5, 0.005);

    // The checks at 0.46 s and 0.54 s bracket the end of the half-second clip, by when the looped
    // one has started over twice.
    RunSeconds(0.46f);
    EXPECT_TRUE(once->IsPlaying());
    RunSeconds(0.08f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    looped->object().SetActive(false);
    EXPECT_FALSE(looped->IsPlaying());
    EXPECT_EQ(TakeWarnings().size(), warnings);
  }
}

TEST_F(AudioTest, AMissingOrDamagedFileIsAnErrorAndStaysStopped) {
  files::Write(PathOf("damaged.wav"), "RIFF and then nonsense");
  for (const char* file : {"missing.wav", "damaged.wav"}) {
    // Looping is on, so a source that took the bad clip for an empty sound could not pass by
    // simply reaching its end.
    EXPECT_FALSE(Play(MakeAsset<AudioClip>("bad", PathOf(file)), true)->IsPlaying());
    EXPECT_EQ(CountLogged(file), 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
  }
}

}  // namespace
