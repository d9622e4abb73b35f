/*
 * Carries out a scene change as nested coroutines, one change at a time. LoadScene refuses a
 * request while the shared flag is up; otherwise RunAlone raises the flag, awaits the loading
 * routine and lowers the flag again. That routine holds the scene back while ShowProgress feeds
 * the caller's callback up to 1, and only then allows activation and reports completion.
 */
#include "core/scene/scene_transition_controller.h"

#include <utility>

#include "platform/math/scalar.h"

namespace quorin::core {
namespace {

using scenes::AsyncLoad;

constexpr float kNearlyComplete = 0.99f;
constexpr double kProgressStepSeconds = 0.001;
constexpr double kPollSeconds = 0.033;

/// The owner of the running transition, which must outlive the scene that asked for it.
struct Transitions : Referable {
  bool isSceneLoadOperationRunning = false;
};

Routine RunAlone(Transitions& transitions, Routine transition) {
  transitions.isSceneLoadOperationRunning = true;
  try {
    co_await transition;
  } catch (const std::exception& error) {
    // Ending the exception here lets control reach the reset below, so a failed load does not
    // block later requests.
    console::Error("{}", error.what());
  }
  transitions.isSceneLoadOperationRunning = false;
}

Routine ShowProgress(std::shared_ptr<const AsyncLoad> load, float speed, std::function<void(float)> show) {
  // With speed 0.5 and a finished load, `shown` goes 0.5, 0.75, 0.875 and so on, until the seventh
  // step, about 0.992, ends the loop. Such steps only approach 1, hence the cut at 0.99 and the
  // exact 1 afterwards.
  for (float shown = 0; shown <= kNearlyComplete;) {
    shown += (Clamp01(load->progress / AsyncLoad::kReady) - shown) * speed;
    if (show) show(shown);
    co_await RealSeconds(kProgressStepSeconds);
  }
  if (show) show(1);
}

}  // namespace

void SceneTransitionController::LoadScene(std::string sceneName,
                                          std::function<void(float)> OnUpdatingProgression,
                                          std::function<void()> OnSceneLoaded,
                                          float animationSpeedForLoadingBar,
                                          float initalDelayToInvokeOnSceneLoaded,
                                          scenes::Mode loadSceneMode) {
  Transitions& transitions = EngineState<Transitions>();
  if (transitions.isSceneLoadOperationRunning) {
    console::Error("Scene transition already running. Failed to take the request on new loaded scene : {}",
                   sceneName);
    return;
  }
  Routine transition = ControllerForLoadingScene(std::move(sceneName), std::move(OnUpdatingProgression),
                                                 std::move(OnSceneLoaded), animationSpeedForLoadingBar,
                                                 initalDelayToInvokeOnSceneLoaded, loadSceneMode);
  StartTask(transitions, RunAlone(transitions, std::move(transition)));
}

Routine SceneTransitionController::ControllerForLoadingScene(std::string sceneName,
                                                             std::function<void(float)> OnUpdatingProgression,
                                                             std::function<void()> OnSceneLoaded,
                                                             float animationSpeedForLoadingBar,
                                                             float initalDelayToInvokeOnSceneLoaded,
                                                             scenes::Mode loadSceneMode) {
  const std::shared_ptr<AsyncLoad> load = scenes::LoadAsync(sceneName, loadSceneMode);
  if (!load) co_return;
  // Set before the first wait, so that the scene does not open while the bar is still moving.
  load->allowActivation = false;

  // A speed of 0 would keep `shown` at 0 and ShowProgress would not end, so it becomes 1, as does
  // 3; 0.25 stays.
  const float speed = animationSpeedForLoadingBar > 0 ? Clamp01(animationSpeedForLoadingBar) : 1;
  // The display can finish while the load is slightly short of `kReady`, so the real progress is
  // awaited as well.
  co_await ShowProgress(load, speed, OnUpdatingProgression);
  while (load->progress < AsyncLoad::kReady) co_await RealSeconds(kPollSeconds);

  load->allowActivation = true;
  co_await RealSeconds(kPollSeconds);
  // A delay of 1.5 becomes 1500 milliseconds; 0.0004 becomes 0 and, like a negative delay, adds no
  // wait.
  const int delayMilliseconds = ToInt(initalDelayToInvokeOnSceneLoaded * 1000);
  if (delayMilliseconds > 0) co_await RealSeconds(delayMilliseconds / 1000.0);
  if (OnSceneLoaded) OnSceneLoaded();
}

}  // namespace quorin::core
