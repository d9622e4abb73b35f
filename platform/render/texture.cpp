/*
 * Keeps a picture as four bytes a pixel, bottom row first, and writes it out as PNG. Writers go
 * through `EditBytes`, which raises the revision that tells the renderer to refresh its copy.
 */
#include "platform/render/texture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

#include "platform/math/scalar.h"

namespace {

constexpr int kChannels = 4;

std::array<std::uint8_t, kChannels> ToBytes(Color color) {
  // Adding a half rounds to the nearest byte: 0.5 gives 128.
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

// The offset of the row past the last is the byte count: 3 x 2 pixels take 24. It reads `_width`,
// which must therefore be declared before `_bytes`.
Texture::Texture(int width, int height, Color fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _bytes(Offset(0, _height)) {
  if (fill != kClear) Fill(fill);
}

Color Texture::GetPixel(int x, int y) const {
  // An empty picture would give `std::clamp` an upper bound of -1, below its lower one.
  if (_bytes.empty()) return kClear;
  const std::uint8_t* pixel = &_bytes[Offset(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1))];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  std::ranges::copy(ToBytes(color), &EditBytes()[Offset(x, y)]);
}

void Texture::Fill(Color color) {
  const auto pixel = ToBytes(color);
  const auto bytes = EditBytes();
  for (std::size_t i = 0; i < bytes.size(); i += kChannels) std::memcpy(&bytes[i], pixel.data(), kChannels);
}

std::span<std::uint8_t> Texture::EditBytes() {
  ++_revision;
  return _bytes;
}

bool Texture::SavePng(const std::string& path) const {
  if (_bytes.empty()) return false;
  std::ofstream file(path, std::ios::binary);
  if (!file) return false;
  const auto write = [](void* stream, void* data, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
  };
  // A PNG runs from the top down: start at the last row and step backwards.
  const bool isEncoded = stbi_write_png_to_func(write, &file, _width, _height, kChannels,
                                                &_bytes[Offset(0, _height - 1)], -_width * kChannels);
  // Closing flushes what is still buffered, so a write that fails only then is reported too.
  file.close();
  return isEncoded && file.good();
}

std::size_t Texture::Offset(int x, int y) const {
  // Widening `y` first makes the whole product `std::size_t`, beyond the range of `int`.
  return (static_cast<std::size_t>(y) * _width + x) * kChannels;
}
