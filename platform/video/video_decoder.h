#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

/// Reads the pictures of a video file in order. A missing or damaged file throws a `std::runtime_error` that
/// names it, from the constructor or on reaching the damage.
class VideoDecoder {
 public:
  explicit VideoDecoder(std::string path);

  /// Brings `Picture` up to `seconds` after the start; it never goes back. False once the video is over.
  bool AdvanceTo(double seconds);

  const std::shared_ptr<Texture>& Picture() const { return _picture; }

 private:
  struct Free {
    void operator()(AVCodecContext* codec) const;
    void operator()(AVFormatContext* file) const;
    void operator()(AVFrame* frame) const;
    void operator()(AVPacket* packet) const;
    void operator()(SwsContext* scaler) const;
  };
  template <class T>
  using Owned = std::unique_ptr<T, Free>;

  void OpenFile();
  void OpenCodec();
  void DecodeNext();
  void FeedCodec();
  void ConvertToPicture(const AVFrame& frame);
  int Check(int result) const;

  std::string _path;
  Owned<AVFormatContext> _file;
  int _streamIndex = 0;
  Owned<AVCodecContext> _codec;
  Owned<AVPacket> _packet;
  Owned<SwsContext> _scaler;
  std::shared_ptr<Texture> _picture;

  Owned<AVFrame> _next;      ///< Decoded but not yet due; null after the last frame.
  double _nextTime = 0;      ///< When it is due, or when the video ends.
  double _frameSeconds = 0;  ///< How long a frame lasts when no later one says otherwise.
};
