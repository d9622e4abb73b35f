#include "tests/playtest/options.h"

#include <fmt/core.h>

#include <charconv>

#include "tests/playtest/take.h"

namespace playtest {
namespace {

constexpr const char* kUsage =
    "usage: playtest --list | --take FILE [--scene NAME] [--data DIR] [--fps 30] [--size 540x960] [--seed 1] "
    "[--shots DIR]";

std::uint32_t ParseWhole(std::string_view word, std::uint32_t least, std::uint32_t most) {
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  if (error != std::errc() || end != word.end() || number < least || number > most) {
    throw BadInput(fmt::format("\"{}\" is no whole number from {} to {}", word, least, most));
  }
  return number;
}

Vec2 ParseSize(std::string_view word) {
  constexpr int kLongestSide = 8192;
  const std::size_t cross = word.find('x');
  if (cross == word.npos) throw BadInput(fmt::format("\"{}\" is no size like 540x960", word));
  return {ParseWhole(word.substr(0, cross), 1, kLongestSide),
          ParseWhole(word.substr(cross + 1), 1, kLongestSide)};
}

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
    options.framesPerSecond = ParseWhole(value, 1, 1000);
  } else if (flag == "--size") {
    options.screenSize = ParseSize(value);
  } else if (flag == "--seed") {
    options.seed = ParseWhole(value, 0, UINT32_MAX);
  } else {
    throw BadInput(fmt::format("unknown option {}; {}", flag, kUsage));
  }
}

}  // namespace

Options Options::Parse(const std::vector<std::string>& arguments) {
  if (arguments.size() == 1 && arguments[0] == "--list") return {.listsScenes = true};
  if (arguments.size() % 2 != 0) throw BadInput(kUsage);
  Options options;
  for (std::size_t index = 0; index < arguments.size(); index += 2) {
    Set(options, arguments[index], arguments[index + 1]);
  }
  if (options.take.empty()) throw BadInput(kUsage);
  return options;
}

}  // namespace playtest
