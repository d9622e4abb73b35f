#include "bench/frame_bench.h"
#include "platform/engine/timing.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"

namespace {

constexpr int kFigures = 8;
constexpr int kBones = 11;
constexpr int kProps = 100;

/// Paces up and down through the props, and tosses its bodies up now and then so that they never sleep.
struct Pacer final : Component {
  void OnFrame() override {
    const float time = static_cast<float>(timing::Now());
    transform().SetPosition({transform().Position().x, 0, 25 + 25 * std::sin(time / 5)});
    if (timing::Frame() % 30 == 0) firstBone->SetVelocity(kUp * 6.f);
  }

  Ref<Rigidbody> firstBone;
};

void AddFigure(Scene& scene, float x, bool isLimp) {
  const Ref<SceneObject> root = scene.Create("Figure", {x, 0, 0});
  Ref<Rigidbody> previous;
  for (int index = 0; index < kBones; ++index) {
    const Ref<SceneObject> bone =
        (previous ? previous->object() : *root).CreateChild("Bone", {0, 0.2f, 0.1f});
    bone->Add<CapsuleCollider>(0.07f, 0.25f);
    if (previous) bone->Add<ConeTwistJoint>()->connectedBody = previous;
    previous = bone->Add<Rigidbody>();
    previous->SetKinematic(!isLimp);
  }
  root->Add<Pacer>()->firstBone = root->GetInChildren<Rigidbody>();
}

/// A crowded level: a floor, props of which every fifth is a trigger, and figures.
Application Level(int limpFigures) {
  const auto build = [=](Scene& scene) {
    scene.Create("Floor", kDown)->Add<BoxCollider>(Vec3(500, 2, 500));
    for (int index = 0; index < kProps; ++index) {
      const Vec3 place(index % 7 * 2 - 1, 0.5f, index / 2.f);
      scene.Create("Prop", place)->Add<BoxCollider>(Vec3(1.9f, 1, 0.4f))->SetTrigger(index % 5 == 0);
    }
    for (int index = 0; index < kFigures; ++index) AddFigure(scene, index * 2.f, index < limpFigures);
  };
  return {.scenes = {{"level", build}}};
}

void Physics(benchmark::State& state, int limpFigures) {
  FrameBench(Level(limpFigures)).Measure(state);
}

/// Every frame builds the level anew and takes its first step, with one figure limp.
void PhysicsReload(benchmark::State& state) {
  struct Reloader final : Component {
    void OnFrame() override { scenes::Load(0); }
  };
  FrameBench bench(Level(1));
  SceneObject::Create("Reloader")->Add<Reloader>()->object().MakePersistent();
  bench.Measure(state);
}

BENCHMARK_CAPTURE(Physics, , 0)->Name("physics_8_figures")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Physics, , 1)->Name("physics_1_ragdoll")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Physics, , kFigures)->Name("physics_8_ragdolls")->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsReload)->Name("physics_reload")->Unit(benchmark::kMicrosecond);

}  // namespace
