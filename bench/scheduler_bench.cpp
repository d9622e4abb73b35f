#include <deque>

#include "bench/frame_bench.h"
#include "core/update/batched_update.h"
#include "core/update/batched_update_thread.h"
#include "platform/scene/scenes.h"

namespace {

using namespace quorin::core;

/// Every handler is due in every frame, which is the scheduler's heaviest case.
void Scheduler(benchmark::State& state, int count) {
  FrameBench bench({.scenes = {{"empty"}}, .entryPoints = {BatchedUpdate::CreateSingletonReference}});
  std::vector<long> calls(count);
  std::deque<BatchedUpdateThread> handlers;
  for (long& own : calls) handlers.emplace_back([&own] { ++own; }).StartUpdate(1);
  bench.Measure(state);
}

/// Handlers of one interval, which all land in one bucket.
void Registration(benchmark::State& state, int count) {
  FrameBench bench({.scenes = {{"empty"}}, .entryPoints = {BatchedUpdate::CreateSingletonReference}});
  for (auto iteration : state) {
    state.PauseTiming();
    std::deque<BatchedUpdateThread> handlers;
    for (int index = 0; index < count; ++index) handlers.emplace_back([] {});
    state.ResumeTiming();

    for (BatchedUpdateThread& handler : handlers) handler.StartUpdate(1);

    state.PauseTiming();
    handlers.clear();
    state.ResumeTiming();
  }
}

/// A script that moves something in every frame, as the level scripts do.
struct Mover final : Component {
  void OnCreate() override { thread.StartUpdate(1); }

  BatchedUpdateThread thread{[] {}};
};

/// The frame that unloads a scene full of scripts whose handlers run.
void Unload(benchmark::State& state, int count) {
  constexpr float kFrameSeconds = 1 / 60.f;
  const auto crowd = [count](Scene&) {
    for (int index = 0; index < count; ++index) SceneObject::Create("Mover")->Add<Mover>();
  };
  TemporaryFolder dataFolder;
  Engine engine({.dataFolder = dataFolder.Path(), .console = nullptr});
  engine.Start(
      {.scenes = {{"empty"}, {"crowd", crowd}}, .entryPoints = {BatchedUpdate::CreateSingletonReference}});
  for (auto iteration : state) {
    state.PauseTiming();
    scenes::Load("crowd");
    engine.Step(kFrameSeconds);
    state.ResumeTiming();

    scenes::Load("empty");
    engine.Step(kFrameSeconds);
  }
}

BENCHMARK_CAPTURE(Scheduler, , 1'000)->Name("scheduler_1k")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Scheduler, , 10'000)->Name("scheduler_10k")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Registration, , 1'000)->Name("scheduler_registration_1k")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Registration, , 10'000)->Name("scheduler_registration_10k")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Unload, , 1'000)->Name("scheduler_unload_1k")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Unload, , 10'000)->Name("scheduler_unload_10k")->Unit(benchmark::kMicrosecond);

}  // namespace
