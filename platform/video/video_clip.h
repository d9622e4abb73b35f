#pragma once

#include <string>
#include <utility>

#include "platform/assets/asset.h"

/// A video file on this machine.
class VideoClip final : public Asset {
 public:
  explicit VideoClip(std::string path) : path(std::move(path)) {}

  const std::string path;
};
