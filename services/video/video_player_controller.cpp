/*
 * Starts the object's video, waits for it to stop and then tells the listeners.
 */
#include "services/video/video_player_controller.h"

#include "platform/routine/routine.h"
#include "platform/video/video_player.h"

namespace quorin::gameplay::service {

void VideoPlayerController::OnFirstFrame() {
  StartRoutine(PlayToEnd());
}

Routine VideoPlayerController::PlayToEnd() {
  constexpr float kShortestShowing = 2.5f;
  const Ref<VideoPlayer> player = object().GetOrAdd<VideoPlayer>();
  player->Play();
  // A clip of 1 second is reported after 2.5 seconds, one of 4 seconds when it stops.
  co_await Seconds(kShortestShowing);
  while (player->IsPlaying()) co_await EndOfFrame();
  OnVideoEnd.Raise();
}

}  // namespace quorin::gameplay::service
