#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math/color.h"

/// A picture in memory, shared by `std::shared_ptr`. Pixel (0, 0) is its bottom left. Edits show from the
/// next frame on.
class Texture {
 public:
  /// A negative size counts as 0.
  Texture(int width, int height, Color fill = kClear);

  int Width() const { return _width; }
  int Height() const { return _height; }

  /// Outside the picture, the nearest pixel of its edge.
  Color GetPixel(int x, int y) const;

  /// Does nothing outside the picture.
  void SetPixel(int x, int y, Color color);

  void Fill(Color color);

  /// Red, green, blue and opacity of each pixel, row by row from the bottom.
  std::span<const std::uint8_t> Bytes() const { return _bytes; }

  /// The same bytes for writing. Ask again for each frame's edits, as asking is what marks the change.
  std::span<std::uint8_t> EditBytes();

  /// False when the file could not be written or the picture is empty.
  [[nodiscard]] bool SavePng(const std::string& path) const;

  /// Counts the edits, so that the renderer knows when its own copy is out of date.
  std::uint64_t Revision() const { return _revision; }

 private:
  std::size_t Offset(int x, int y) const;

  int _width;
  int _height;
  std::vector<std::uint8_t> _bytes;
  std::uint64_t _revision = 0;
};
