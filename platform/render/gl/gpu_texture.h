/*
 * Holds a texture's pixels on the graphics card, where `GpuCache` decides when to upload them
 * again.
 */
#pragma once

#include "platform/render/gl/gl_object.h"
#include "platform/render/gl/gpu_cache.h"
#include "platform/render/texture.h"

namespace gl {

/// The graphics card's copy of a `Texture`.
class GpuTexture {
 public:
  void Upload(const Texture& texture) {
    BindAndFilter(_object);
    // This replaces the storage as well as the pixels, so an edited texture may change size.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Bytes().data());
  }

  void Bind() const { glBindTexture(GL_TEXTURE_2D, _object); }

 private:
  TextureObject _object;
};

using TextureCache = GpuCache<Texture, GpuTexture>;

}  // namespace gl
