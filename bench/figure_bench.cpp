/*
 * Measures frames with ten running figures, and the making of single figures with meshes of their
 * own.
 */
#include "bench/frame_bench.h"
#include "content/kit/figure/figure.h"

namespace {

void RunningFigures(benchmark::State& state) {
  FrameBench bench;
  for (int index = 0; index < 10; ++index) {
    kit::MakeFigure(*SceneObject::Create("Runner"), kit::looks::Stuntman(),
                    AnimatorController(kit::clips::Run()), {.ragdoll = false});
  }
  bench.Measure(state);
}

/// Each look is new, so that its meshes are made too.
void MakingAFigure(benchmark::State& state) {
  FrameBench bench;
  kit::Look look = kit::looks::Stuntman();
  for (auto _ : state) {
    // BodyMeshes reuses the meshes of an equal look, so with an unchanged size only the first
    // iteration would build any.
    look.size += 0.001f;
    kit::MakeFigure(*SceneObject::Create("Actor"), look, AnimatorController(kit::clips::Idle()),
                    {.posable = true});
  }
}

BENCHMARK(RunningFigures)->Name("figures_running_10")->Unit(benchmark::kMicrosecond);
// Figures and their cached meshes pile up during the loop, so the number of iterations is fixed.
BENCHMARK(MakingAFigure)->Name("figure_make")->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
