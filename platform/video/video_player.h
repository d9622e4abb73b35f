#pragma once

#include <optional>

#include "platform/render/drawables/drawable.h"
#include "platform/video/video_clip.h"
#include "platform/video/video_decoder.h"

/// Shows the pictures of a video, without its sound, as large as fits on a blacked-out screen.
///
/// Playback follows the engine's real-time clock. It stops at the video's end and when it is disabled, and a
/// stopped player shows nothing.
class VideoPlayer final : public Drawable {
 public:
  Ref<VideoClip> clip;
  int sortOrder = -1;  ///< Screen canvases with a higher one cover the video.

  /// Starts from the beginning, unless it is playing. A file that cannot be read is a console error, and
  /// stops the player.
  void Play();
  void Stop() { _decoder.reset(); }

  bool IsPlaying() const { return _decoder.has_value(); }
  /// Seconds since the video's start; 0 while stopped.
  double Time() const;

  void Draw(DrawList& list) override;
  int DrawOrder() const override { return sortOrder; }

 private:
  void OnFrame() override;
  void OnDisable() override;

  std::optional<VideoDecoder> _decoder;
  double _startTime = 0;
};
