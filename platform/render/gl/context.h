#pragma once

#include <memory>

#include "platform/math/vector.h"

struct SDL_Window;

namespace gl {

/// An OpenGL ES 3 context and the window that it belongs to.
class Context {
 public:
  /// With a `title`, opens a resizable window of `size` or as near to it as the desktop allows. Without, no
  /// display is needed and nothing shows. Throws a `std::runtime_error` that says what is missing.
  Context(const char* title, glm::ivec2 size);

  void MakeCurrent() const;
  SDL_Window* Window() const { return _window.get(); }

 private:
  /// Keeps SDL's video system running.
  struct Video {
    explicit Video(bool needsDisplay);
    Video(const Video&) = delete;
    ~Video();
  };

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace gl
