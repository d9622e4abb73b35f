#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/video/video_clip.h"
#include "tests/support/ui_test.h"

/// The fixture for tests of sound and video. It makes small files for them, and keeps the speakers quiet.
class MediaTest : public UiTest {
 protected:
  MediaTest();

  /// A WAV file of a sine wave at a quarter of full loudness.
  Ref<AudioClip> Tone(const std::string& name, double seconds, double hertz = 440);

  /// A compressed 16:9 video at 10 frames a second. Its lower half is black, and its upper half is dark grey
  /// for the first half second and then white.
  Ref<VideoClip> Video(double seconds);

  std::string PathOf(const std::string& fileName) const { return device.dataFolder + "/" + fileName; }
};
