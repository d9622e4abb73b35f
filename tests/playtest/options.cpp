/*
 * Turns the command line into `Options`. `Parse` deals with the flags that stand alone and walks
 * through the rest as pairs of flag and value; `Set` stores one pair, with a small parser for each
 * kind of value. Whatever cannot be read is thrown as `BadInput` with a message for the user.
 */
#include "tests/playtest/options.h"

#include <fmt/core.h>

#include <charconv>

#include "tests/playtest/take.h"

namespace playtest {
namespace {

constexpr const char* kUsage =
    "usage: playtest --list | --help | --take FILE [--scene NAME] [--data DIR] [--fps 30] [--size 540x960] "
    "[--seed 1] [--shots DIR] [--hitches SHARE:SECONDS]";

// Begins with a line break, which ends the usage line that `Help` puts in front of it.
constexpr const char* kHelp = R"(
Plays the game through the pointer, on a clock of its own and with no window, and ends with a JSON report.

  --list             the level scenes in playing order, one name a line
  --take FILE        the steps to perform, one a line
  --scene NAME       start as a player stored at that scene would
  --data DIR         the player's data folder; by default an empty temporary one
  --fps N            frames a second, 1 to 1000
  --size WxH         the screen in pixels
  --seed N           the game's random seed, which also picks the hitches
  --shots DIR        where the take's shots are drawn to
  --hitches S:T      that share S of frames lasts T seconds, as on a busy machine; a long frame is played as
                     the window's loop plays it, in steps of at most 1/30 s, and no longer than 0.1 s
)";

std::uint32_t ParseWhole(std::string_view word, std::uint32_t least, std::uint32_t most) {
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word has to be used up, so "30fps" is refused for its rest. An empty word, a sign
  // and a number too large for 32 bits are refused as well.
  if (error != std::errc() || end != word.end() || number < least || number > most) {
    throw BadInput(fmt::format("\"{}\" is no whole number from {} to {}", word, least, most));
  }
  return number;
}

// Takes the clock as it stands and changes the two hitch fields, so the frame length and the seed
// survive in whatever order the flags come. "0.05:0.1" makes 5% of the frames last 0.1 s.
Clock ParseHitches(std::string_view word, Clock clock) {
  const std::size_t colon = word.find(':');
  if (colon == word.npos) throw BadInput(fmt::format("\"{}\" is no share and length like 0.05:0.1", word));
  clock.hitchShare = ParseNumber(word.substr(0, colon));
  clock.hitchSeconds = ParseNumber(word.substr(colon + 1));
  if (clock.hitchShare < 0 || clock.hitchShare > 1) throw BadInput("the share of hitches is from 0 to 1");
  if (clock.hitchSeconds <= 0) throw BadInput("a hitch lasts more than 0 s");
  return clock;
}

Vec2 ParseSize(std::string_view word) {
  constexpr int kLongestSide = 8192;
  const std::size_t cross = word.find('x');
  if (cross == word.npos) throw BadInput(fmt::format("\"{}\" is no size like 540x960", word));
  // Split at the first x: "540x960" gives 540 and 960. A side of 0 is refused by the lower limit.
  return {ParseWhole(word.substr(0, cross), 1, kLongestSide),
          ParseWhole(word.substr(cross + 1), 1, kLongestSide)};
}

// A flag given twice keeps its last value.
void Set(Options& options, const std::string& flag, const std::string& value) {
  if (flag == "--take") {
    options.take = value;
  } else if (flag == "--scene") {
    options.scene = value;
  } else if (flag == "--data") {
    options.dataFolder = value;
  } else if (flag == "--shots") {
    options.shotFolder = value;
  } else if (flag == "--fps") {
    // Stored as the length of a frame: 25 frames a second become 0.04 s.
    options.clock.frameSeconds = 1.f / ParseWhole(value, 1, 1000);
  } else if (flag == "--size") {
    options.screenSize = ParseSize(value);
  } else if (flag == "--seed") {
    options.clock.seed = ParseWhole(value, 0, UINT32_MAX);
  } else if (flag == "--hitches") {
    options.clock = ParseHitches(value, options.clock);
  } else {
    throw BadInput(fmt::format("unknown option {}; {}", flag, kUsage));
  }
}

}  // namespace

std::string Options::Help() {
  return std::string(kUsage) + kHelp;
}

Options Options::Parse(const std::vector<std::string>& arguments) {
  // These two count only as the sole argument; next to others they are treated as a flag that
  // wants a value, and fail.
  if (arguments.size() == 1 && arguments[0] == "--list") return {.listsScenes = true};
  if (arguments.size() == 1 && arguments[0] == "--help") return {.showsHelp = true};
  // An even count guarantees that each flag read below has a value after it.
  if (arguments.size() % 2 != 0) throw BadInput(kUsage);
  Options options;
  for (std::size_t index = 0; index < arguments.size(); index += 2) {
    Set(options, arguments[index], arguments[index + 1]);
  }
  // Also reached with no arguments at all, since 0 is even and the loop does nothing.
  if (options.take.empty()) throw BadInput(kUsage);
  return options;
}

}  // namespace playtest
