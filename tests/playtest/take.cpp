/*
 * Turns the text of a take into steps in one pass: each line loses its comment and is split into
 * words, and the first word together with the word count picks the action. Words for a sight, limb
 * or button go through fixed tables, and numbers through one strict parser that other code can
 * call too. A failure in a line is thrown as BadInput and gains that line's label on the way out,
 * so no partial take is returned.
 */
#include "tests/playtest/take.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace playtest {
namespace {

using Taluvex::Limb;
using Words = std::vector<std::string>;

const std::map<std::string, Sight> kSights{{"start", Sight::Start},
                                           {"handles", Sight::Handles},
                                           {"continue", Sight::Continue},
                                           {"panel", Sight::Panel}};
const std::map<std::string, Limb> kLimbs{{"left_leg", Limb::LeftLeg},
                                         {"right_leg", Limb::RightLeg},
                                         {"left_arm", Limb::LeftArm},
                                         {"right_arm", Limb::RightArm},
                                         {"head", Limb::Head}};
const std::map<std::string, std::string> kButtons{
    {"continue", "Continue"}, {"next", "Next"}, {"restart", "Restart"}};

// Does not insert a missing word, as a map's operator[] would. `kind` serves only the message, as
// in: there is no limb "tail".
template <class T>
T LookUp(const std::map<std::string, T>& table, const std::string& word, std::string_view kind) {
  const auto found = table.find(word);
  if (found == table.end()) throw BadInput(fmt::format("there is no {} \"{}\"", kind, word));
  return found->second;
}

Pause ParsePause(const std::string& word) {
  const float seconds = ParseNumber(word);
  if (seconds < 0) throw BadInput("a wait cannot be negative");
  return {seconds};
}

Shot ParseShot(const std::string& name) {
  if (name.find('/') != std::string::npos) throw BadInput("a shot's name cannot be a path");
  return {name};
}

decltype(Step::action) ParseAction(const Words& words) {
  // The count must match exactly, so "tap 0.5" fits neither form of tap and ends at the final
  // throw.
  const auto is = [&](std::string_view verb, std::size_t arguments) {
    return words[0] == verb && words.size() == arguments + 1;
  };
  // Sights are tried before numbers: "wait panel" waits for a sight, while "wait 2" or an unknown
  // word goes on to the number parser.
  if (is("wait", 1) && kSights.contains(words[1])) return WaitFor{kSights.at(words[1])};
  if (is("wait", 1)) return ParsePause(words[1]);
  if (is("tap", 0)) return Tap{};
  if (is("tap", 2)) return Tap{{ParseNumber(words[1]), ParseNumber(words[2])}};
  if (is("drag", 3))
    return Drag{LookUp(kLimbs, words[1], "limb"), {ParseNumber(words[2]), ParseNumber(words[3])}};
  if (is("click", 1)) return Click{LookUp(kButtons, words[1], "button")};
  if (is("shot", 1)) return ParseShot(words[1]);
  throw BadInput("this is no step");
}

}  // namespace

Take ParseTake(std::string_view text) {
  Take take;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream stream(line.substr(0, line.find('#')));
    const Words words{std::istream_iterator<std::string>(stream), {}};
    if (words.empty()) continue;
    // Also cut at a carriage return, which getline leaves on lines that end in CRLF.
    const std::string label = fmt::format("line {} ({})", number, line.substr(0, line.find_first_of("#\r")));
    try {
      take.push_back({ParseAction(words), label});
    } catch (const BadInput& error) {
      throw BadInput(fmt::format("{}: {}", label, error.what()));
    }
  }
  return take;
}

Take ReadTake(const std::string& path) {
  std::ifstream file(path);
  if (!file || std::filesystem::is_directory(path))
    throw BadInput(fmt::format("cannot read the take {}", path));
  return ParseTake(std::string(std::istreambuf_iterator<char>(file), {}));
}

std::string_view NameOf(Limb limb) {
  const auto named = std::ranges::find(kLimbs, limb, [](const auto& entry) { return entry.second; });
  return named == kLimbs.end() ? "" : std::string_view(named->first);
}

float ParseNumber(std::string_view word) {
  // from_chars takes a minus sign but no plus.
  const std::string_view digits = word.starts_with('+') ? word.substr(1) : word;
  float number = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
  // "3s" stops short of the end, and "inf" parses but is not finite; both are refused.
  if (error != std::errc() || end != digits.end() || !std::isfinite(number)) {
    throw BadInput(fmt::format("\"{}\" is no number", word));
  }
  return number;
}

}  // namespace playtest
