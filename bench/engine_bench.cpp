/*
 * Measures the cost of a frame in a scene crowded with one kind of work, either components with an
 * OnFrame or running tweens; counts of 1,000 and 10,000 show how it scales.
 */
#include "bench/frame_bench.h"
#include "platform/scene/component.h"
#include "platform/tween/transform_tweens.h"

namespace {

struct Drifter final : Component {
  void OnFrame() override { transform().SetPosition(transform().Position() + Vec3(0, 0, 0.01f)); }
};

void Scripts(benchmark::State& state, int count) {
  FrameBench bench;
  for (int index = 0; index < count; ++index) SceneObject::Create("Drifter")->Add<Drifter>();
  bench.Measure(state);
}

void Tweens(benchmark::State& state, int count) {
  // A tween that finished during the run would leave the later frames with less to do.
  constexpr float kLongerThanAnyRun = 1e6f;
  FrameBench bench;
  for (int index = 0; index < count; ++index) {
    tween::Move(SceneObject::Create("Mover")->transform(), {1, 2, 3}, kLongerThanAnyRun);
  }
  bench.Measure(state);
}

BENCHMARK_CAPTURE(Scripts, , 1'000)->Name("scripts_1k")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Scripts, , 10'000)->Name("scripts_10k")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tweens, , 1'000)->Name("tweens_1k")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tweens, , 10'000)->Name("tweens_10k")->Unit(benchmark::kMicrosecond);

}  // namespace
