#include <deque>

#include "bench/frame_bench.h"
#include "core/update/batched_update.h"
#include "core/update/batched_update_thread.h"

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

BENCHMARK_CAPTURE(Scheduler, , 1'000)->Name("scheduler_1k")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Scheduler, , 10'000)->Name("scheduler_10k")->Unit(benchmark::kMicrosecond);

}  // namespace
