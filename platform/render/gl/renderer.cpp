/*
 * Draws a frame's list off screen and hands the finished picture to the window or to memory.
 * `Show` and `Capture` both go through `Draw`, which renders the world and then the flat pieces
 * into `_samples`, resolves that into `_picture` and leaves `_picture` bound for reading. The
 * buffers are allocated again only when the size changes.
 */
#include "platform/render/gl/renderer.h"

#include <SDL.h>

#include "platform/math/scalar.h"

namespace gl {
namespace {

/// On a screen with more pixels than this, smoothing costs the most and shows the least.
constexpr int kMostPixelsToSmooth = 1920 * 1200;
constexpr int kSamples = 4;

void Attach(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// Reads from whatever framebuffer is bound for reading, so the caller binds the source first.
// Source and target rectangles are equal, as resolving several samples requires.
void CopyTo(GLuint framebuffer, glm::ivec2 size) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

Renderer::Renderer(const char* windowTitle, glm::ivec2 windowSize) : _context(windowTitle, windowSize) {}

Renderer::~Renderer() {
  // The members are destroyed after this body, and their GL objects belong to this context.
  _context.MakeCurrent();
}

void Renderer::Show(const DrawList& list) {
  if (!Draw(list)) return;
  CopyTo(0, _size);
  SDL_GL_SwapWindow(Window());
}

Texture Renderer::Capture(const DrawList& list) {
  if (!Draw(list)) return Texture(0, 0);
  Texture picture(_size.x, _size.y);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.EditBytes().data());
  return picture;
}

bool Renderer::Draw(const DrawList& list) {
  _context.MakeCurrent();
  GLint longestSide = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &longestSide);
  const Vec2 screen = list.view.screenSize;
  const glm::ivec2 size = glm::min(glm::ivec2(ToInt(screen.x), ToInt(screen.y)), longestSide);
  if (size.x <= 0 || size.y <= 0) return false;
  // `_size` starts at zero, so the first frame with pixels always allocates the buffers.
  if (size != _size) Resize(size);

  _textures.DropUnused();
  _world.Draw(list, _samples, size);
  for (const auto space : {FlatSpace::World, FlatSpace::WorldOnTop, FlatSpace::Screen})
    _flats.Draw(list, space);
  CopyTo(_picture, size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture);
  return true;
}

void Renderer::Resize(glm::ivec2 size) {
  _size = size;
  // Dividing instead of multiplying keeps a huge size from overflowing. At 1920 x 1200 the limit
  // is 1920 and smoothing stays on; at 2560 x 1440 it is 1600 and smoothing goes off.
  const int samples = size.x <= kMostPixelsToSmooth / size.y ? kSamples : 0;
  glBindFramebuffer(GL_FRAMEBUFFER, _samples);
  Attach(_sampleColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  Attach(_sampleDepths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, _picture);
  Attach(_pictureColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, 0);
}

}  // namespace gl
