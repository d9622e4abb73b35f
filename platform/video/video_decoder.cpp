/*
 * Decodes a video with FFmpeg, staying one frame ahead of the picture shown. The constructor opens
 * the file, then the codec, and decodes a first frame to learn the picture's size. After that
 * AdvanceTo draws frames from DecodeNext, which has FeedCodec supply packets until a frame comes
 * out. Failing results pass through Check, which throws.
 */
#include "platform/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kBytesPerPixel = 4;
constexpr double kFallbackFrameSeconds = 1.0 / 25;

}  // namespace

VideoDecoder::VideoDecoder(std::string path) : _path(std::move(path)), _packet(av_packet_alloc()) {
  // Failures reach the console as exceptions.
  av_log_set_level(AV_LOG_QUIET);
  OpenFile();
  OpenCodec();
  DecodeNext();
  if (!_next) Check(AVERROR_INVALIDDATA);
  _picture = std::make_shared<Texture>(_next->width, _next->height, kBlack);
  // Makes the first frame due at once, even if its own timestamp is later than 0.
  _nextTime = 0;
  AdvanceTo(0);
}

bool VideoDecoder::AdvanceTo(double seconds) {
  Owned<AVFrame> due;
  // Frames that are already overdue are decoded but not converted. With frames due at 0.04, 0.08
  // and 0.12, a call for 0.1 converts only the one at 0.08.
  while (_next && _nextTime <= seconds) {
    due = std::move(_next);
    DecodeNext();
  }
  if (due) ConvertToPicture(*due);
  return seconds < _nextTime;
}

void VideoDecoder::OpenFile() {
  // The prefix keeps a path from being taken for a network address.
  AVFormatContext* file = nullptr;
  Check(avformat_open_input(&file, ("file:" + _path).c_str(), nullptr, nullptr));
  // Owned before the next check, so that a throw still closes the file.
  _file.reset(file);
  Check(avformat_find_stream_info(file, nullptr));
}

void VideoDecoder::OpenCodec() {
  const AVCodec* codec = nullptr;
  _streamIndex = Check(av_find_best_stream(_file.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0));
  AVStream* stream = _file->streams[_streamIndex];
  _codec.reset(avcodec_alloc_context3(codec));
  Check(avcodec_parameters_to_context(_codec.get(), stream->codecpar));
  Check(avcodec_open2(_codec.get(), codec, nullptr));

  const AVRational rate = av_guess_frame_rate(_file.get(), stream, nullptr);
  // Inverts the rate into a duration: 30000/1001 frames a second gives about 0.033 seconds.
  _frameSeconds = rate.num > 0 ? av_q2d(av_inv_q(rate)) : kFallbackFrameSeconds;
}

void VideoDecoder::DecodeNext() {
  Owned<AVFrame> frame(av_frame_alloc());
  int result = 0;
  while ((result = avcodec_receive_frame(_codec.get(), frame.get())) == AVERROR(EAGAIN)) FeedCodec();
  // An estimate that stands when the frame has no timestamp. At the end of the file it marks when
  // the last frame has had its full time.
  _nextTime += _frameSeconds;
  // AdvanceTo has moved the previous frame out of `_next`, so it stays null here and ends that
  // loop.
  if (result == AVERROR_EOF) return;
  Check(result);

  if (frame->best_effort_timestamp != AV_NOPTS_VALUE) {
    const AVStream& stream = *_file->streams[_streamIndex];
    // A stream need not begin at 0. With a start of 900, a timestamp of 4500 and a time base of
    // 1/90000, the frame is due at 0.04 seconds.
    const double start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    _nextTime = (frame->best_effort_timestamp - start) * av_q2d(stream.time_base);
  }
  _next = std::move(frame);
}

void VideoDecoder::FeedCodec() {
  av_packet_unref(_packet.get());
  const int result = av_read_frame(_file.get(), _packet.get());
  if (result == AVERROR_EOF) {
    // No packet asks the codec for the frames that it still holds.
    Check(avcodec_send_packet(_codec.get(), nullptr));
    return;
  }
  Check(result);
  // Packets of other streams, such as sound, are dropped, and DecodeNext simply asks again.
  if (_packet->stream_index == _streamIndex) Check(avcodec_send_packet(_codec.get(), _packet.get()));
}

void VideoDecoder::ConvertToPicture(const AVFrame& frame) {
  const int width = _picture->Width();
  const int height = _picture->Height();
  // The call reuses the old context or frees it and makes another, so ownership is given up and
  // taken back. Later frames of another size are scaled to the first one's.
  _scaler.reset(sws_getCachedContext(_scaler.release(), frame.width, frame.height,
                                     static_cast<AVPixelFormat>(frame.format), width, height, AV_PIX_FMT_RGBA,
                                     SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!_scaler) Check(AVERROR_INVALIDDATA);

  // The scaler writes past the end of a row, so it needs a padded frame of its own rather than the texture.
  const Owned<AVFrame> converted(av_frame_alloc());
  Check(sws_scale_frame(_scaler.get(), converted.get(), &frame));

  // Video rows run from the top, and a texture's from the bottom.
  const int rowBytes = width * kBytesPerPixel;
  // Starts at the last row and steps backwards. In a picture of 4 by 3, rows take 16 bytes, so the
  // video's rows land at bytes 32, 16 and 0.
  std::uint8_t* topRow = _picture->EditBytes().last(rowBytes).data();
  av_image_copy_plane(topRow, -rowBytes, converted->data[0], converted->linesize[0], rowBytes, height);
}

int VideoDecoder::Check(int result) const {
  // Passed through because some results carry a value, such as the stream's index.
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  av_strerror(result, reason, sizeof reason);
  throw std::runtime_error(fmt::format("Cannot read the video \"{}\": {}", _path, reason));
}

void VideoDecoder::Free::operator()(AVCodecContext* codec) const {
  avcodec_free_context(&codec);
}

void VideoDecoder::Free::operator()(AVFormatContext* file) const {
  avformat_close_input(&file);
}

void VideoDecoder::Free::operator()(AVFrame* frame) const {
  av_frame_free(&frame);
}

void VideoDecoder::Free::operator()(AVPacket* packet) const {
  av_packet_free(&packet);
}

void VideoDecoder::Free::operator()(SwsContext* scaler) const {
  sws_freeContext(scaler);
}
