/*
 * Builds small sound and video files in the test's data folder and wraps them as assets. Tone
 * assembles a WAV file in memory from nested chunks. Video passes drawn frames through an FFmpeg
 * encoder and writes the resulting packets to an MP4 file, with a final flush for the frames that
 * the encoder still holds.
 */
#include "tests/support/media_test.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstdlib>
#include <cstring>

#include "platform/math/scalar.h"
#include "platform/storage/files.h"

namespace {

constexpr int kFramesPerSecond = 10;

// Joins the in-memory bytes of the numbers, so the type of each argument decides its width in the
// file, and the byte order is the machine's. WAV needs little-endian.
template <class... Numbers>
std::string Bytes(Numbers... numbers) {
  return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

// The size counts the content alone, without the tag and the size field. No padding byte is added,
// which RIFF would want after content of odd length; the contents made here are even.
std::string Chunk(const std::string& tag, const std::string& content) {
  return tag + Bytes(static_cast<std::uint32_t>(content.size())) + content;
}

AVCodecContext* OpenEncoder() {
  AVCodecContext* encoder = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
  encoder->width = 64;
  encoder->height = 36;
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder->time_base = {1, kFramesPerSecond};
  encoder->max_b_frames = 2;  // So that frames are stored out of order, as in real files.
  // Puts the codec's setup data in the context rather than in the packets, where MP4 expects it.
  // It can be copied to the stream only after the encoder is open.
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  avcodec_open2(encoder, nullptr, nullptr);
  return encoder;
}

void EncodeFrame(AVCodecContext& encoder, int index) {
  constexpr int kBlackLuma = 16, kGreyLuma = 71, kWhiteLuma = 235, kNoHue = 128;
  AVFrame* frame = av_frame_alloc();
  frame->width = encoder.width;
  frame->height = encoder.height;
  frame->format = encoder.pix_fmt;
  frame->pts = index;
  av_frame_get_buffer(frame, 0);

  const int halfRows = frame->height / 2;
  const int halfBytes = frame->linesize[0] * halfRows;
  std::memset(frame->data[0], index < kFramesPerSecond / 2 ? kGreyLuma : kWhiteLuma, halfBytes);
  std::memset(frame->data[0] + halfBytes, kBlackLuma, halfBytes);
  // In this pixel format a colour plane has half the rows of the brightness plane, so halfRows
  // covers it whole: 18 of 18 rows.
  for (const int plane : {1, 2}) std::memset(frame->data[plane], kNoHue, frame->linesize[plane] * halfRows);
  avcodec_send_frame(&encoder, frame);
  av_frame_free(&frame);
}

void WritePackets(AVCodecContext& encoder, AVFormatContext& file) {
  AVPacket* packet = av_packet_alloc();
  // Ends both when the encoder wants more input, which is normal while it reorders frames, and
  // when it is drained.
  while (avcodec_receive_packet(&encoder, packet) == 0) {
    // Counted in encoder ticks, so it must be set before the rescaling to the time base that the
    // muxer chose when the header was written.
    packet->duration = 1;
    av_packet_rescale_ts(packet, encoder.time_base, file.streams[0]->time_base);
    av_interleaved_write_frame(&file, packet);
  }
  av_packet_free(&packet);
}

}  // namespace

MediaTest::MediaTest() {
  setenv("SDL_AUDIODRIVER", "dummy", true);
}

Ref<AudioClip> MediaTest::Tone(const std::string& name, double seconds, double hertz) {
  constexpr std::int32_t kRate = 22050;
  constexpr std::int16_t kPcm = 1, kChannels = 1, kSampleBytes = 2, kSampleBits = 16;
  std::string samples;
  for (int index = 0; index < seconds * kRate; ++index) {
    // The cast makes each sample two bytes wide; 8192 is a quarter of the 16-bit range's 32768.
    samples += Bytes(static_cast<std::int16_t>(8192 * std::sin(2 * kPi * hertz * index / kRate)));
  }
  // These widths add up to the 16 bytes of a PCM format chunk: 2 + 2 + 4 + 4 + 2 + 2. With one
  // channel, the bytes per sample also serve as the block size.
  const std::string format = Bytes(kPcm, kChannels, kRate, kRate * kSampleBytes, kSampleBytes, kSampleBits);
  const std::string path = PathOf(name + ".wav");
  files::Write(path, Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples)));
  return MakeAsset<AudioClip>(name, path);
}

Ref<VideoClip> MediaTest::Video(double seconds) {
  const std::string path = PathOf(fmt::format("{}s.mp4", seconds));
  AVCodecContext* encoder = OpenEncoder();
  AVFormatContext* file = nullptr;
  avformat_alloc_output_context2(&file, nullptr, nullptr, path.c_str());
  avcodec_parameters_from_context(avformat_new_stream(file, nullptr)->codecpar, encoder);
  avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE);
  EXPECT_GE(avformat_write_header(file, nullptr), 0);

  for (int index = 0; index < seconds * kFramesPerSecond; ++index) {
    EncodeFrame(*encoder, index);
    WritePackets(*encoder, *file);
  }
  // A null frame starts the drain. Without it, the last reordered frames would be missing from the
  // file.
  avcodec_send_frame(encoder, nullptr);
  WritePackets(*encoder, *file);

  EXPECT_EQ(av_write_trailer(file), 0);
  avio_closep(&file->pb);
  avformat_free_context(file);
  avcodec_free_context(&encoder);
  return MakeAsset<VideoClip>(path);
}
