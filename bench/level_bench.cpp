#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "content/stunt_game.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "tests/playtest/player.h"
#include "tests/support/temporary_folder.h"

// Each of these goes through all levels and reports the worst, whose name is its label.

namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;

constexpr float kFrameSeconds = 1 / 30.f;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double Percentile(Samples samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(share * (samples.size() - 1)));
}

/// The real game, waiting at the start of one level.
struct OpenLevel {
  explicit OpenLevel(std::string sceneName) : name(std::move(sceneName)) {
    playtest::StartGame(engine, name);
    // Until the level has stored itself, which waits for the disk.
    player.Perform(playtest::ParseTake("wait start\nwait 0.5"));
  }

  void Perform(const std::string& ending) {
    player.Perform(playtest::ReadTake("tests/takes/" + name + ending));
  }

  std::string name;
  TemporaryFolder dataFolder;
  Engine engine{{.dataFolder = dataFolder.Path(), .console = nullptr}};
  playtest::Player player{engine, {.frameSeconds = kFrameSeconds}};
};

/// The 99th percentile of the frames of both takes.
double FrameTime(const std::string& name) {
  Samples frames;
  for (const char* ending : {".pass", ".fail"}) {
    OpenLevel level(name);
    Clock::time_point last = Clock::now();
    level.engine.drawing.Add([&] {
      frames.push_back(SecondsSince(last));
      last = Clock::now();
    });
    level.Perform(ending);
  }
  return Percentile(frames, 0.99);
}

/// The median frame that tears the level down and builds it again.
double LoadTime(const std::string& name) {
  OpenLevel level(name);
  Samples loads;
  for (int load = 0; load < 9; ++load) {
    const Clock::time_point start = Clock::now();
    scenes::Load(name);
    level.engine.Step(kFrameSeconds);
    loads.push_back(SecondsSince(start));
  }
  return Percentile(loads, 0.5);
}

/// The median of drawing, and reading back, every tenth frame of the passing take.
double DrawTime(const std::string& name) {
  OpenLevel level(name);
  Samples pictures;
  int frame = 0;
  level.engine.drawing.Add([&] {
    if (frame++ % 10 != 0) return;
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(screen::Capture());
    pictures.push_back(SecondsSince(start));
  });
  level.Perform(".pass");
  return Percentile(pictures, 0.5);
}

void WorstLevel(benchmark::State& state, double (*measure)(const std::string&)) {
  const std::vector<SceneRecipe> recipes = StuntGame().scenes;
  for (auto iteration : state) {
    std::vector<std::pair<double, std::string>> times;
    for (std::size_t index = 1; index < recipes.size(); ++index) {
      times.emplace_back(measure(recipes[index].name), recipes[index].name);
    }
    std::ranges::sort(times);
    state.SetIterationTime(times.back().first);
    state.SetLabel(times.back().second);
    state.counters["median_level_ms"] = 1000 * times[times.size() / 2].first;
  }
}

double ResidentMegabytes() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE) / 1e6;
}

/// Loads and draws level after level; the first three rounds fill the caches.
void MemoryOverLoads(benchmark::State& state) {
  OpenLevel game("jump");
  const int levelCount = scenes::Count() - 1;
  const auto load = [&](int count) {
    for (int index = 0; index < count; ++index) {
      scenes::Load(1 + index % levelCount);
      for (int frame = 0; frame < 2; ++frame) game.engine.Step(kFrameSeconds);
      benchmark::DoNotOptimize(screen::Capture());
    }
  };
  load(3 * levelCount);
  state.counters["before_MB"] = ResidentMegabytes();
  for (auto iteration : state) load(500);
  state.counters["after_MB"] = ResidentMegabytes();
}

void Once(benchmark::internal::Benchmark* run) {
  run->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(WorstLevel, , FrameTime)->Name("level_frame")->Apply(Once);
BENCHMARK_CAPTURE(WorstLevel, , LoadTime)->Name("scene_load")->Apply(Once);
BENCHMARK_CAPTURE(WorstLevel, , DrawTime)->Name("level_draw")->Apply(Once);
BENCHMARK(MemoryOverLoads)->Name("memory_500_loads")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
