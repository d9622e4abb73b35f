/*
 * Drives a game through its life. Start stores the application and starts the scene loader, Play
 * cuts real time into short equal frames, and Step takes the subsystems through one frame in a
 * fixed order. They live in EngineState, which is cleared before a run and again after it.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/animation/animator.h"
#include "platform/cameras/camera_director.h"
#include "platform/engine/engine_state.h"
#include "platform/engine/input.h"
#include "platform/engine/timing.h"
#include "platform/math/scalar.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics_world.h"
#include "platform/routine/routine_runner.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/world.h"
#include "platform/storage/prefs.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/control.h"

namespace {

/// A scene frees megabytes of meshes that the next one needs again. Handing them back to the system and
/// faulting them in anew can take many times longer than building the meshes does.
void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  // Blocks below 16 MB normally come from the heap, and up to 64 MB free at its top is kept.
  // Setting these also stops glibc from adjusting the thresholds itself.
  mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
#endif
}

void RunPhysicsSteps(World& world) {
  PhysicsWorld& physics = EngineState<PhysicsWorld>();
  while (timing::PhysicsStepsDue() > 0) {
    timing::BeginPhysicsStep();
    // Component calls come before the solver, so what they change counts in this same step.
    world.RunPhysicsStepCalls();
    physics.Step();
    timing::EndPhysicsStep();
  }
  // Runs once a frame, even when no step was due.
  physics.ShowBodies();
}

}  // namespace

Device& Device::Current() {
  return EngineState<Device>();
}

const Application& Application::Current() {
  return EngineState<Application>();
}

Engine::Engine(Device device) {
  KeepFreedMemory();
  // Whatever was used while no engine ran must not leak into this one.
  detail::DestroyStates();
  // Assigned after the clearing, which would have destroyed it as well.
  Device::Current() = std::move(device);
}

Engine::~Engine() {
  Quit();
  // Objects go while the other states still exist, as their components may use those on the way
  // out. The save that follows catches preferences written meanwhile.
  EngineState<World>().DestroyEverything();
  prefs::Save();
  detail::DestroyStates();
}

void Engine::Start(Application application) {
  EngineState<Application>() = std::move(application);
  EngineState<SceneLoader>().Start();
}

void Engine::Play(float seconds, const std::function<void()>& afterEachFrame) {
  // NaN and infinity count as 0, since clamp would let NaN through.
  const float stretch = std::isfinite(seconds) ? std::clamp(seconds, 0.f, kLongestStretch) : 0;
  // 0.05 seconds is 1.5 longest steps, so it becomes 2 frames of 0.025. The tolerance keeps a
  // rounding error in an exact multiple from adding a frame, and even 0 seconds gives one.
  const int steps = std::max(ToInt(std::ceil(stretch / kLongestStep - timing::kTolerance)), 1);
  for (int step = 1; step <= steps; ++step) {
    Step(stretch / steps, step == steps);
    if (afterEachFrame) afterEachFrame();
  }
}

void Engine::Step(float seconds, bool isDrawn) {
  World& world = EngineState<World>();
  RoutineRunner& routines = EngineState<RoutineRunner>();

  timing::BeginFrame(seconds);
  input::BeginFrame();
  ui::RoutePointer();
  world.RunFirstFrameCalls();
  world.RunFrameCalls();
  EngineState<TweenRunner>().Advance();
  routines.Resume(Wait::Phase::Update);
  Animator::AdvanceAll();
  RunPhysicsSteps(world);
  world.RunLateFrameCalls();
  // Cameras come after scripts, tweens, animation, physics and late calls, so they film where
  // things end up in this frame.
  CameraDirector::DirectAll();
  ParticleSystem::AdvanceAll();
  if (isDrawn) drawing.Raise();
  routines.Resume(Wait::Phase::EndOfFrame);
  // Destruction and scene changes wait until the frame's calls and drawing are over, so neither
  // pulls objects away from under them.
  world.DestroyDoomed();
  EngineState<SceneLoader>().ApplyRequests();
}

void Engine::SetFocused(bool hasFocus) {
  EngineState<World>().Broadcast([=](Component& component) { component.OnFocus(hasFocus); });
  // A mobile system may end an app in the background without a quit, so this can be the last
  // chance to save.
  if (!hasFocus) prefs::Save();
}

void Engine::SetPaused(bool isPaused) {
  EngineState<World>().Broadcast([=](Component& component) { component.OnPause(isPaused); });
}

void Engine::Quit() {
  // The flag is set before the broadcast, so an OnQuit that calls Quit again returns here.
  if (std::exchange(_hasQuit, true)) return;
  EngineState<World>().Broadcast(&Component::OnQuit);
  prefs::Save();
}
