#include "platform/render/gl/context.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver holds memory in its globals, which would read as leaked once it is unloaded. Keeping
// libraries loaded quiets that without hiding any real leak.
extern "C" int dlclose(void*) noexcept {
  return 0;
}

// The desktop's message bus keeps a buffer for as long as the process lives.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so";
}
#endif

namespace gl {
namespace {

/// The share of the desktop that a window too large for it is given, which leaves room for its title bar.
constexpr float kDesktopShare = 0.94f;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

glm::ivec2 FitToDesktop(Vec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const float room = std::min(desktop.w / size.x, desktop.h / size.y);
  return room >= 1 ? size : glm::round(size * room * kDesktopShare);
}

SDL_Window* OpenWindow(const char* title, glm::ivec2 size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // Frames are drawn elsewhere and copied to the window, which therefore needs no depths.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  if (!title) return SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  size = FitToDesktop(size);
  return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Context::Video::Video(bool needsDisplay) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!needsDisplay) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (SDL_GetPlatform() == std::string("Linux")) {
    // Left to choose, SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Context::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Context::Context(const char* title, glm::ivec2 size)
    : _video(title != nullptr),
      _window(OpenWindow(title, size), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
  if (!_context) Fail("OpenGL ES 3 is not available");
}

void Context::MakeCurrent() const {
  SDL_GL_MakeCurrent(_window.get(), _context.get());
}

}  // namespace gl
