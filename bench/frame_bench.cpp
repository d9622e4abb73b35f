/*
 * Runs an engine for benchmarks and counts heap allocations by replacing the global operator new;
 * the count is read before and after the timed frames.
 */
#include "bench/frame_bench.h"

#include <cstdlib>
#include <new>

namespace {

// Counted per thread, so what other threads allocate is left out.
thread_local std::size_t allocationCount = 0;

}  // namespace

// Plain array new ends up here too; the over-aligned forms do not.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

FrameBench::FrameBench(Application application)
    : _engine({.dataFolder = _dataFolder.Path(), .console = nullptr}) {
  _engine.Start(std::move(application));
}

void FrameBench::Measure(benchmark::State& state) {
  constexpr int kSettlingFrames = 10;
  for (int frame = 0; frame < kSettlingFrames; ++frame) _engine.Step(kFrameSeconds);

  const std::size_t before = allocationCount;
  for (auto iteration : state) _engine.Step(kFrameSeconds);
  const std::size_t allocations = allocationCount - before;
  // Shown per iteration: 300 allocations over 100 frames read as 3.
  state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
