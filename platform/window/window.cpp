#include "platform/window/window.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>

#include "platform/engine/engine_state.h"
#include "platform/network/interfaces.h"
#include "platform/render/gl/shared_renderer.h"
#include "platform/render/screen.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/vertical_sync.h"
#include "platform/window/window_events.h"

namespace {

volatile std::sig_atomic_t isSignalled = 0;

/// Lets SIGINT and SIGTERM end the loop in place of the process, so that the game can save.
void CatchQuitSignals() {
  isSignalled = 0;
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isSignalled = 1; });
}

void OpenLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) console::Warning("Could not open {}: {}", url, SDL_GetError());
}

/// Does nothing on a machine that cannot vibrate.
void Vibrate() {
  constexpr float kStrength = 0.75f;
  constexpr Uint32 kMilliseconds = 200;
  static SDL_Haptic* const motor = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 ? SDL_HapticOpen(0) : nullptr;
  if (motor && SDL_HapticRumbleInit(motor) == 0) SDL_HapticRumblePlay(motor, kStrength, kMilliseconds);
}

/// A window without pixels leaves the game with the last size that it had.
void MeasureScreen(SDL_Window* window) {
  glm::ivec2 pixels{0};
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  if (pixels.x > 0 && pixels.y > 0) Device::Current().screenSize = pixels;
}

Vec2 SizeInPoints(SDL_Window* window) {
  glm::ivec2 points{0};
  SDL_GetWindowSize(window, &points.x, &points.y);
  return points;
}

void ApplyVerticalSync() {
  const std::optional<int> count = EngineState<VerticalSync>().count;
  if (count && *count != SDL_GL_GetSwapInterval()) SDL_GL_SetSwapInterval(*count);
}

void RunLoop(Engine& engine, SDL_Window* window) {
  WindowEvents events(engine);
  FramePacer pacer;
  while (!isSignalled && !events.WantsToQuit()) {
    const float seconds = pacer.AwaitFrame(Device::Current().targetFrameRate);
    ApplyVerticalSync();
    SDL_PumpEvents();
    MeasureScreen(window);
    for (SDL_Event event; SDL_PollEvent(&event);) events.Handle(event, SizeInPoints(window));
    if (!events.IsPaused()) engine.Play(seconds);
  }
}

}  // namespace

int RunInWindow(Engine& engine, Application application, const std::string& title) {
  CatchQuitSignals();
  Device& device = Device::Current();
  gl::SharedRenderer& renderer = EngineState<gl::SharedRenderer>();
  // The click that brings the window forward is a tap like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!console::Guarded([&] { renderer.emplace(title.c_str(), device.screenSize); })) return EXIT_FAILURE;

  MeasureScreen(renderer->Window());
  device.openLink = OpenLink;
  device.vibrate = Vibrate;
  device.reachability = network::CurrentReachability;
  engine.drawing.Add([&renderer] { renderer->Show(screen::Describe()); });
  engine.Start(std::move(application));
  RunLoop(engine, renderer->Window());
  engine.Quit();
  return EXIT_SUCCESS;
}
