/*
 * Checks how window events become input and component callbacks, and how the window's loop starts,
 * paces and ends a game. `WindowEventsTest` hands SDL events straight to `WindowEvents` and plays
 * frames after each one. `WindowTest` runs whole games through `RunInWindow` under a video driver
 * picked by an environment variable. In both, a `Witness` component writes the callbacks it gets
 * to the console, where their order can be compared.
 */
#include "platform/window/window.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdlib>

#include "platform/engine/input.h"
#include "platform/engine/timing.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/window_events.h"
#include "tests/support/engine_test.h"

namespace {

struct Witness final : Component {
  // Starts as a function that does nothing, because calling an empty `std::function` throws.
  std::function<void()> eachFrame = [] {};

  void OnFrame() override { eachFrame(); }
  void OnFocus(bool hasFocus) override { console::Info("focus {}", hasFocus); }
  void OnPause(bool isPaused) override { console::Info("pause {}", isPaused); }
  void OnQuit() override { console::Info("quit"); }
};

class WindowEventsTest : public EngineTest {
 protected:
  /// The window has two pixels to a point.
  void Send(const SDL_Event& event) {
    // The size is in points: half of the 540x960 pixels of the screen.
    events.Handle(event, {270, 480});
    RunFrames();
  }

  void SendWindowChange(Uint8 change) { Send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

  WindowEvents events{*engine};
};

TEST_F(WindowEventsTest, TheLeftButtonIsAFingerInPixelsWithYUp) {
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  EXPECT_FALSE(input::PointerHeld());
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 135, .y = 120}});
  EXPECT_TRUE(input::PointerPressed());
  // SDL counts y downwards in points: x is 135 * 2 = 270 and y is (480 - 120) * 2 = 720.
  EXPECT_EQ(input::PointerPosition(), Vec2(270, 720));
  Send({.motion = {.type = SDL_MOUSEMOTION, .x = 0, .y = 480}});
  EXPECT_EQ(input::PointerPosition(), Vec2(0, 0));
  SendWindowChange(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(input::PointerHeld());
}

TEST_F(WindowEventsTest, FingersTakeTheLowestFreeNumberAndKeysTheirLowerCaseName) {
  Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 71}});
  Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 72}});
  // Finger 71 held number 0 and 72 holds 1. Lifting 71 frees 0, which 73 then takes, although 73
  // stands last in the list.
  Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 71}});
  Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 73, .x = 1, .y = 0}});
  ASSERT_EQ(input::Touches().size(), 2u);
  EXPECT_EQ(input::Touches()[0].finger, 1);
  EXPECT_EQ(input::Touches()[1].finger, 0);
  // SDL gives fingers as shares of the window with y downwards, so {1, 0} is the top right corner.
  EXPECT_EQ(input::Touches()[1].position, Vec2(540, 960));

  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_INSERT}}});
  EXPECT_TRUE(input::KeyPressed("insert"));
}

TEST_F(WindowEventsTest, ComponentsHearEachChangeOfFocusAndPauseOnce) {
  Spawn<Witness>();
  for (const auto change :
       {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
        SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    SendWindowChange(change);
  }
  // The first gain of focus changes nothing, as the game starts out focused, and maximizing is
  // neither a pause nor a change of focus.
  EXPECT_EQ(TakeInfo(), (Lines{"focus false", "pause true", "pause false", "focus true"}));
}

class WindowTest : public EngineTest {
 protected:
  // The driver setting and the signal handlers belong to the whole process, so they are put back
  // for the tests that follow.
  ~WindowTest() override {
    unsetenv("SDL_VIDEODRIVER");
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
  }

  int Run(const char* videoDriver, std::function<void()> eachFrame) {
    setenv("SDL_VIDEODRIVER", videoDriver, true);
    // The old engine has to go first: the assignment alone would build the new one while the old
    // one still exists.
    engine.reset();
    engine = std::make_unique<Engine>(device);
    const auto build = [=](Scene& scene) { scene.Create("Witness")->Add<Witness>()->eachFrame = eachFrame; };
    return RunInWindow(*engine, {.scenes = {{"only", build}}}, "Test");
  }
};

TEST_F(WindowTest, ClosingAndSignalsQuitCleanly) {
  const auto close = [] {
    SDL_Event quit{.type = SDL_QUIT};
    // SDL copies the event into its queue, so the local may go out of scope.
    SDL_PushEvent(&quit);
  };
  const std::function<void()> ways[] = {close, [] { std::raise(SIGINT); }, [] { std::raise(SIGTERM); }};
  for (const auto& quit : ways) {
    EXPECT_EQ(Run("offscreen", quit), 0);
    EXPECT_EQ(TakeInfo(), Lines{"quit"});
  }
}

TEST_F(WindowTest, AStallIsPlayedAsTheLongestStretchInStepsOfTheLongestStep) {
  // Frame 1 stalls for 0.15 s, of which 0.1 s is played, as three steps: frames 2, 3 and 4. The
  // signal comes in frame 2, but the steps already due are still played. The cast to void gives
  // both branches of the conditional the same type.
  Run("offscreen", [] { timing::Frame() == 1 ? SDL_Delay(150) : void(std::raise(SIGTERM)); });
  EXPECT_EQ(timing::Frame(), 4);
  EXPECT_FLOAT_EQ(timing::RealDelta(), Engine::kLongestStretch / 3);
}

TEST_F(WindowTest, WithoutADisplayOrOpenGlItSaysSoAndNeverStartsTheGame) {
  for (const auto& [driver, reason] : {std::pair{"none", "no display"}, {"dummy", "OpenGL ES 3"}}) {
    // A single frame of the game would fail the test here.
    EXPECT_EQ(Run(driver, [] { ADD_FAILURE(); }), 1);
    EXPECT_EQ(CountLogged(reason), 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
  }
}

}  // namespace
