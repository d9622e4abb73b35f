/*
 * Runs countdowns on the batched scheduler. SetDelay makes a delay, which registers itself and is
 * kept in the service's list, so it lives on when the caller drops the result. Each update takes
 * off the frame time, reports the share left and, at the end, unregisters before the end action
 * runs. A finished delay stays in the list until a scene unload sweeps it.
 */
#include "core/update/central_delay.h"

#include <utility>

#include "core/update/batched_update.h"
#include "platform/engine/timing.h"
#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"

namespace quorin::core {

CentralDelay::DelayInstance::DelayInstance(float delay, bool cancelOnSceneLoad,
                                           ProgressCallback OnProgression, std::function<void()> OnDelayEnd) {
  Initialization(delay, cancelOnSceneLoad, std::move(OnProgression), std::move(OnDelayEnd));
}

void CentralDelay::DelayInstance::Initialization(float delay, bool cancelOnSceneLoad,
                                                 ProgressCallback OnProgression,
                                                 std::function<void()> OnDelayEnd) {
  _remainingDelay = _delay = delay;
  CancelOnSceneLoad = cancelOnSceneLoad;
  _callbacks = std::make_shared<Callbacks>(Callbacks{std::move(OnProgression), std::move(OnDelayEnd)});
  _isCounting = true;
  BatchedUpdate::Instance->RegisterToBatchedUpdate(*this, 1);
}

void CentralDelay::DelayInstance::ForceUnregister() {
  _isCounting = false;
  BatchedUpdate::Instance->UnregisterFromBatchedUpdate(*this);
}

void CentralDelay::DelayInstance::OnBatchedUpdate() {
  if (!_isCounting) return;
  // This copy keeps the running callbacks alive if one of them calls Initialization, which
  // replaces the stored set.
  const auto callbacks = _callbacks;
  _remainingDelay -= timing::Delta();
  // With a delay of 2 s and 1.5 s left the share is 0.75; a zero delay reports 0 instead of
  // dividing by zero.
  const float share = _delay == 0 ? 0 : static_cast<float>(_remainingDelay / _delay);
  if (callbacks->OnProgression) callbacks->OnProgression(share);
  // Frame times that add up to the delay may miss it by a rounding.
  if (!_isCounting || _remainingDelay > timing::kTolerance) return;

  // Stopped first, so that an end action which throws still runs only once.
  ForceUnregister();
  if (callbacks->OnDelayEnd) callbacks->OnDelayEnd();
}

void CentralDelay::CreateSingletonReference() {
  CreatePersistentInstance(Instance, "CentralDelay");
}

std::shared_ptr<CentralDelay::DelayInstance> CentralDelay::SetDelay(float delay, bool cancelOnSceneLoad,
                                                                    ProgressCallback OnProgression,
                                                                    std::function<void()> OnDelayEnd) {
  return _listOfDelayInstance.emplace_back(std::make_shared<DelayInstance>(
      delay, cancelOnSceneLoad, std::move(OnProgression), std::move(OnDelayEnd)));
}

void CentralDelay::OnCreate() {
  scenes::Unloaded().Add(this, &CentralDelay::OnSceneUnloaded);
}

void CentralDelay::OnSceneUnloaded() {
  for (const auto& delay : _listOfDelayInstance) {
    // Unregistered first, so that the scheduler is not left with a delay that the erase below
    // destroys.
    if (delay->CancelOnSceneLoad) delay->ForceUnregister();
  }
  // A delay that outlives scenes goes only when it has stopped and the list holds the last
  // reference; a caller who still has it may start it again.
  std::erase_if(_listOfDelayInstance, [](const auto& delay) {
    const bool canNeverRunAgain = !delay->IsCounting() && delay.use_count() == 1;
    return delay->CancelOnSceneLoad || canNeverRunAgain;
  });
}

}  // namespace quorin::core
