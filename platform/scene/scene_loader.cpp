#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/timing.h"
#include "platform/scene/world.h"

using scenes::AsyncLoad;
using scenes::Mode;

void SceneLoader::Start() {
  const Application& application = Application::Current();
  const SceneRecipe& first = application.scenes.at(0);
  Scene& scene = Open(first, 0);
  for (const auto& entryPoint : application.entryPoints) console::Guarded(entryPoint);
  Build(first, scene);
}

void SceneLoader::Request(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= scenes::Count()) {
    console::Error("There is no scene with the build index {}", buildIndex);
    return;
  }
  Enqueue({&Application::Current().scenes[buildIndex], buildIndex, Mode::Single});
}

bool SceneLoader::Request(std::string_view name, Mode mode, std::shared_ptr<AsyncLoad> progress) {
  const Application& application = Application::Current();
  for (const auto* recipes : {&application.scenes, &application.unlistedScenes}) {
    const auto found = std::ranges::find(*recipes, name, &SceneRecipe::name);
    if (found == recipes->end()) continue;
    const int buildIndex = recipes == &application.scenes ? static_cast<int>(found - recipes->begin()) : -1;
    Enqueue({&*found, buildIndex, mode, std::move(progress)});
    return true;
  }
  console::Error("There is no scene named \"{}\"", name);
  return false;
}

void SceneLoader::Enqueue(Change change) {
  // A scene that would be replaced before its first frame is not worth building.
  if (change.mode == Mode::Single && !change.progress) {
    std::erase_if(_changes, [](const Change& earlier) { return !earlier.progress; });
  }
  _changes.push_back(std::move(change));
}

void SceneLoader::ApplyRequests() {
  for (const Change& change : std::exchange(_changes, {})) {
    AsyncLoad* load = change.progress.get();
    // Nobody is left who could allow it to open.
    if (load && !load->allowActivation && change.progress.use_count() == 1) continue;
    if (load && (load->progress < AsyncLoad::kReady || !load->allowActivation)) {
      load->progress = AsyncLoad::kReady;
      _changes.push_back(change);
    } else {
      Apply(change);
    }
  }
}

void SceneLoader::Apply(const Change& change) {
  if (change.mode == Mode::Single) {
    UnloadAll();
    // Its physics steps fall at the same moments of its own time however the frames before it fell, so that
    // it plays the same after any other scene, on any clock.
    timing::RestartPhysicsSteps();
  }
  Build(*change.recipe, Open(*change.recipe, change.buildIndex));
  if (change.progress) *change.progress = {.progress = 1, .isDone = true};
}

void SceneLoader::UnloadAll() {
  World& world = EngineState<World>();
  while (!_open.empty()) {
    const Scene& scene = *_open.back();
    world.DestroyObjectsOf(scene);
    unloaded.Raise(scene);
    // A listener may have left something in the scene.
    world.DestroyObjectsOf(scene);
    _open.pop_back();
  }
}

Scene& SceneLoader::Open(const SceneRecipe& recipe, int buildIndex) {
  return *_open.emplace_back(std::make_unique<Scene>(recipe.name, buildIndex));
}

void SceneLoader::Build(const SceneRecipe& recipe, Scene& scene) {
  World& world = EngineState<World>();
  world.Build([&] {
    if (recipe.build) recipe.build(scene);
  });
  // The second copy of a singleton has just destroyed itself, and must not live to see a frame.
  world.DestroyDoomed();
}

Scene& SceneLoader::Active() {
  if (_open.empty()) throw std::logic_error("No scene is open: the engine has not been started");
  return *_open.front();
}
