/*
 * Plays a clip by holding a decoder for as long as it runs: its presence is the playing state.
 * Each frame advances the decoder to the clock's time, and Draw shows its current picture.
 */
#include "platform/video/video_player.h"

#include <algorithm>

#include "platform/engine/console.h"
#include "platform/engine/timing.h"
#include "platform/render/draw_list.h"

void VideoPlayer::Play() {
  if (IsPlaying() || !IsEnabled() || !object().IsActive()) return;
  _startTime = timing::RealNow();
  // If opening throws, the optional stays empty and the player counts as stopped.
  console::Guarded([this] { _decoder.emplace(clip->path); });
}

double VideoPlayer::Time() const {
  return IsPlaying() ? timing::RealNow() - _startTime : 0;
}

void VideoPlayer::Draw(DrawList& list) {
  if (!IsPlaying()) return;
  const Vec2 screen = list.view.screenSize;
  const std::shared_ptr<Texture>& picture = _decoder->Picture();
  const Vec2 size(picture->Width(), picture->Height());
  // The smaller ratio fits both sides: 1920 by 1080 on a 1280 by 1024 screen becomes 1280 by 720.
  const float zoom = std::min(screen.x / size.x, screen.y / size.y);
  // Twice the screen, so that its smoothed edge lies out of view.
  list.flats.push_back({.content = FlatShape{.center = screen / 2.f, .size = screen * 2.f, .color = kBlack}});
  list.flats.push_back(
      {.content = FlatShape{.center = screen / 2.f, .size = size * zoom, .texture = picture}});
}

void VideoPlayer::OnFrame() {
  if (!IsPlaying()) return;
  // Stays false if decoding throws, so damage stops playback just as the end does.
  bool goesOn = false;
  console::Guarded([&] { goesOn = _decoder->AdvanceTo(Time()); });
  if (!goesOn) Stop();
}

void VideoPlayer::OnDisable() {
  Drawable::OnDisable();
  Stop();
}
