/*
 * Times building one large scene's mesh and, separately, capturing the screen that shows it. Both
 * benchmarks share Scenery, so a change to it shifts both results.
 */
#include "bench/frame_bench.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/mesh_renderer.h"
#include "platform/render/geometry/mesh_builder.h"
#include "platform/render/screen.h"

namespace {

/// An avenue of about 25,000 triangles.
std::shared_ptr<Mesh> Scenery() {
  MeshBuilder side;
  for (int i = 0; i < 36; ++i) {
    const float z = i * 3 - 12;
    side.Cylinder({.at = {5, 1, z}, .radius = 0.18f, .height = 2}).Sphere({.at = {5, 2.6f, z}, .radius = 1});
    if (i % 2 == 0) side.Box({.at = {11, 4, z}, .size = {5, 8, 5}, .round = 0.2f});
  }
  // The ground is centred on x = 0, so it joins after the mirroring, which is for the shapes of
  // one side only.
  return side.MirrorX().Box({.at = {0, -0.5f, 50}, .size = {300, 1, 300}}).Build();
}

void BuildScenery(benchmark::State& state) {
  FrameBench bench;
  for (auto _ : state) benchmark::DoNotOptimize(Scenery());
  state.counters["triangles"] = Scenery()->TriangleCount();
}

void DrawScenery(benchmark::State& state) {
  FrameBench bench;
  const auto camera = SceneObject::Create("Camera")->Add<Camera>();
  camera->transform().SetPosition({2.5f, 3, -6});
  camera->transform().LookAt({0, 1, 3});
  const auto set = SceneObject::Create("Set");
  set->Add<MeshRenderer>(Scenery());
  const auto crate = MeshBuilder().Box({.size = Vec3(0.4f), .round = 0.05f}).Build();
  for (int i = 0; i < 300; ++i) {
    // Eight crates to a row, by integer division: crate 299 is in column 3 of row 37, at x = -0.9
    // and z = 25.9.
    set->CreateChild("Crate", {i % 8 * 0.7f - 3, 0.2f, i / 8 * 0.7f})->Add<MeshRenderer>(crate);
  }
  // An untimed capture comes first, so that work done only once stays out of the measurement.
  screen::Capture();
  for (auto _ : state) benchmark::DoNotOptimize(screen::Capture());
}

BENCHMARK(BuildScenery)->Name("build_scenery")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawScenery)->Name("draw_scenery")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
