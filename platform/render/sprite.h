#pragma once

#include <memory>

#include "platform/math/vector.h"
#include "platform/render/texture.h"

/// A texture with a size in the world. Copies share the texture, so what is painted on it shows on all.
struct Sprite {
  /// False for the empty sprite, which shows nothing.
  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Metres at scale 1.
  Vec2 Size() const { return texture ? Vec2(texture->Width(), texture->Height()) / pixelsPerUnit : Vec2(0); }

  std::shared_ptr<Texture> texture;
  Vec2 pivot{0.5f};  ///< The point that lies on the transform, in shares of the size from the bottom left.
  float pixelsPerUnit = 100;
};
