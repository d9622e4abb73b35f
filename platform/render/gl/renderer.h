#pragma once

#include "platform/render/gl/context.h"
#include "platform/render/gl/flat_pass.h"
#include "platform/render/gl/world_pass.h"

namespace gl {

/// Turns draw lists into pictures, in a context of its own.
class Renderer {
 public:
  /// The arguments and the failures are those of `Context`.
  explicit Renderer(const char* windowTitle = nullptr, glm::ivec2 windowSize = {1, 1});
  ~Renderer();

  /// Draws a frame into the window. A screen without pixels is left alone.
  void Show(const DrawList& list);

  /// Draws a frame into memory.
  Texture Capture(const DrawList& list);

  SDL_Window* Window() const { return _context.Window(); }

  /// How many meshes and textures the graphics card holds copies of.
  int CopyCount() const { return _world.MeshCount() + _textures.Count(); }

 private:
  /// Leaves the finished picture bound for reading; false when the screen has no pixels.
  bool Draw(const DrawList& list);
  void Resize(glm::ivec2 size);

  Context _context;
  TextureCache _textures;
  WorldPass _world{_textures};
  FlatPass _flats{_textures};

  glm::ivec2 _size{0};
  Framebuffer _samples;  ///< Several samples for each pixel, which make edges smooth.
  Renderbuffer _sampleColors;
  Renderbuffer _sampleDepths;
  Framebuffer _picture;
  Renderbuffer _pictureColors;
};

}  // namespace gl
