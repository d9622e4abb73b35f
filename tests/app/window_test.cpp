#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/storage/prefs.h"
#include "tests/app/process.h"
#include "tests/playtest/level_test.h"

namespace {

using playtest::ButtonOnScreen;
using playtest::HandleOnScreen;
using Taluvex::Limb;
using testing::HasSubstr;
using testing::Not;

/// Runs the real `stunt` on a virtual display.
class WindowTest : public LevelTest {
 protected:
  /// Rehearses the first level without a window, to learn where the mouse must go to win it.
  std::string WinningMouseMoves(const std::string& window) {
    Open("jump");
    Do("tap\nwait handles\nwait 1\ndrag left_leg 0 0\ndrag right_leg 0 0\nwait continue");
    const auto moveTo = [&](Vec2 pixel) {
      return fmt::format("mousemove --window {} {:.0f} {:.0f} sleep 0.1", window, pixel.x, 960 - pixel.y);
    };
    const auto drag = [&](Vec2 from, Vec2 by) {
      return fmt::format("{} mousedown 1 {} mouseup 1", moveTo(from), moveTo(from + by));
    };
    return fmt::format("{} {} {} click 1", drag(*HandleOnScreen(Limb::LeftLeg), {100, 115}),
                       drag(*HandleOnScreen(Limb::RightLeg), {-100, 115}),
                       moveTo(*ButtonOnScreen("Continue")));
  }

  static std::string FirstLineOf(const Process& process) {
    return process.Output().substr(0, process.Output().find('\n'));
  }

  /// The number that the display server prints once it listens, on a whole line of its own. It may complain
  /// first, of displays that another server holds.
  static std::string DisplayNumberOf(const Process& server) {
    std::istringstream lines(server.Output());
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
      if (!line.empty() && std::ranges::all_of(line, [](unsigned char c) { return std::isdigit(c); }))
        return line;
    }
    return "";
  }

  TemporaryFolder _dataHome;
};

TEST_F(WindowTest, TheFirstLevelIsWonWithTheMouseAndQuittingKeepsThePlace) {
  Process display("Xvfb -displayfd 1 -screen 0 1280x1200x24 -nolisten tcp");
  ASSERT_TRUE(Eventually([&] { return !DisplayNumberOf(display).empty(); })) << display.Output();
  const std::string desktop =
      fmt::format("env DISPLAY=:{} XDG_DATA_HOME='{}' ", DisplayNumberOf(display), _dataHome.Path());

  Process game(desktop + BuiltProgram("stunt"));
  ASSERT_TRUE(Eventually([&] { return game.HasPrinted("start World01 Level 1"); })) << game.Output();
  Process search(desktop + "xdotool search --sync --name Stunt");
  ASSERT_EQ(search.Wait(), 0);

  // The moves do no harm before their time, so they are repeated until the game has caught up with them.
  const std::string moves = WinningMouseMoves(FirstLineOf(search));
  EXPECT_TRUE(Eventually([&] {
    Process(desktop + "xdotool " + moves).Wait();
    return game.HasPrinted("complete World01") || game.HasPrinted("fail World01");
  }));

  EXPECT_EQ(game.Terminate(), 0);
  EXPECT_THAT(game.Output(), HasSubstr("complete World01 Level 1"));
  EXPECT_THAT(game.Output(), Not(HasSubstr("error")));

  device.dataFolder = _dataHome.Path() + "/stunt";
  Restart();
  EXPECT_GE(prefs::GetInt("_LevelSceneIndex"), 1);
}

TEST_F(WindowTest, WithoutADisplayItSaysSoInOneLine) {
  Process game(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='{}' {}", _dataHome.Path(),
                           BuiltProgram("stunt")));
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_EQ(game.Output(), FirstLineOf(game) + "\n");
}

}  // namespace
