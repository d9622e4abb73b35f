#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/update/batched_update_handler.h"
#include "platform/scene/component.h"

namespace quorin::core {

/// The delay service: countdowns in game time that belong to no object. The batched scheduler advances them.
class CentralDelay final : public Component {
 public:
  /// Hears, in every frame, the share of the delay that is left. The last value may be below 0.
  using ProgressCallback = std::function<void(float)>;

  /// One countdown, which begins in the frame after it is made. Either callback may be empty.
  class DelayInstance final : public IBatchedUpdateHandler {
   public:
    DelayInstance(float delay, bool cancelOnSceneLoad, ProgressCallback OnProgression,
                  std::function<void()> OnDelayEnd);

    /// Starts the countdown anew. In the very frame in which it ended or was stopped, that comes to nothing.
    void Initialization(float delay, bool cancelOnSceneLoad, ProgressCallback OnProgression,
                        std::function<void()> OnDelayEnd);

    /// Stops the countdown without its end action.
    void ForceUnregister();

    bool IsCounting() const { return _isCounting; }

    void OnBatchedUpdate() override;
    bool OutlivesScenes() const override { return !CancelOnSceneLoad; }

    bool CancelOnSceneLoad = true;

   private:
    struct Callbacks {
      ProgressCallback OnProgression;
      std::function<void()> OnDelayEnd;
    };

    double _remainingDelay = 0;  ///< Seconds, summed in double so that a long countdown keeps its accuracy.
    double _delay = 0;
    bool _isCounting = false;
    std::shared_ptr<const Callbacks> _callbacks;  ///< Shared, so that a callback may restart its own delay.
  };

  static inline Ref<CentralDelay> Instance;

  /// The load-time entry point.
  static void CreateSingletonReference();

  /// Calls `OnDelayEnd` once, `delay` seconds from now. The caller need not keep the result.
  std::shared_ptr<DelayInstance> SetDelay(float delay, bool cancelOnSceneLoad, ProgressCallback OnProgression,
                                          std::function<void()> OnDelayEnd);

  int Order() const override { return -99'900; }
  void OnCreate() override;

 private:
  void OnSceneUnloaded();

  std::vector<std::shared_ptr<DelayInstance>> _listOfDelayInstance;
};

}  // namespace quorin::core
