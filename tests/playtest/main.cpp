/*
 * The command-line driver: it parses the options, then lists the levels or performs a take and
 * prints a report. The report goes to standard output and complaints go to standard error, so a
 * caller can read the JSON by itself. The exit status tells a finished take from one that got
 * stuck and from bad input.
 */
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ranges>

#include "content/stunt_game.h"
#include "platform/engine/timing.h"
#include "platform/scene/scenes.h"
#include "tests/playtest/options.h"
#include "tests/playtest/player.h"
#include "tests/playtest/sights.h"
#include "tests/support/temporary_folder.h"

namespace playtest {
namespace {

enum ExitStatus { kDone = 0, kStuck = 1, kBadInput = 2 };

ExitStatus Complain(const std::exception& error, ExitStatus status) {
  fmt::print(stderr, "playtest: {}\n", error.what());
  return status;
}

ExitStatus ListScenes() {
  const Application game = StuntGame();
  // The view refers to the vector inside `game`, which is why that is a named local.
  for (const SceneRecipe& level : game.scenes | std::views::drop(1)) fmt::print("{}\n", level.name);
  return kDone;
}

nlohmann::ordered_json HandlesReport() {
  // Made as an array from the start, so that no handles print as [] and not as null.
  auto handles = nlohmann::ordered_json::array();
  for (const auto& [limb, ring, tip] : ShownHandles())
    handles.push_back({{"limb", NameOf(limb)}, {"ring", {ring.x, ring.y}}, {"tip", {tip.x, tip.y}}});
  return handles;
}

void PrintReport(int errors, const Player& player) {
  const nlohmann::ordered_json report{
      {"scene", scenes::Active().name},
      {"outcomes", Outcomes()},
      {"errors", errors},
      {"frames", timing::Frame()},
      {"hash", HashOfTransforms()},
      {"standstill", player.standstill ? nlohmann::json(*player.standstill) : nullptr},
      {"handles", HandlesReport()}};
  // Without an indent, `dump` writes the whole report on one line.
  fmt::print("{}\n", report.dump());
}

ExitStatus Play(const Options& options) {
  // Read before the engine exists, so an unreadable take ends the run before the game starts.
  const Take take = ReadTake(options.take);
  if (!options.shotFolder.empty()) std::filesystem::create_directories(options.shotFolder);

  int errors = 0;
  // Errors are counted and shown; lines of lower severity are dropped.
  const auto countErrors = [&errors](const console::Line& line) {
    if (line.severity != console::Severity::Error) return;
    ++errors;
    console::PrintToTerminal(line);
  };
  // Declared before the engine, like `errors`, so that both outlive it: locals are destroyed in
  // reverse order.
  const TemporaryFolder freshInstall;
  Engine engine({.screenSize = options.screenSize,
                 .dataFolder = options.dataFolder.empty() ? freshInstall.Path() : options.dataFolder,
                 .randomSeed = options.clock.seed,
                 .console = countErrors});
  StartGame(engine, options.scene);

  Player player(engine, options.clock);
  player.shotFolder = options.shotFolder;
  ExitStatus status = kDone;
  try {
    player.Perform(take);
  } catch (const Stuck& error) {
    status = Complain(error, kStuck);
  }
  PrintReport(errors, player);
  return status;
}

}  // namespace
}  // namespace playtest

int main(int argumentCount, char** arguments) {
  using namespace playtest;
  try {
    // The first argument is the program's own name and is skipped.
    const Options options = Options::Parse({arguments + 1, arguments + argumentCount});
    if (options.showsHelp) return fmt::print("{}", Options::Help()), kDone;
    return options.listsScenes ? ListScenes() : Play(options);
  } catch (const std::exception& error) {
    return Complain(error, kBadInput);
  }
}
