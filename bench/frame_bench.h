#pragma once

#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "tests/support/temporary_folder.h"

/// A silent engine whose frames a benchmark measures.
class FrameBench {
 public:
  static constexpr float kFrameSeconds = 1 / 60.f;

  /// By default it runs one empty scene, for the benchmark to fill.
  explicit FrameBench(Application application = {.scenes = {{"empty"}}});

  /// Times one frame an iteration, once things have settled, and counts the allocations a frame.
  void Measure(benchmark::State& state);

 private:
  TemporaryFolder _dataFolder;
  Engine _engine;
};
