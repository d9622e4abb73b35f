#pragma once

#include <functional>
#include <utility>

#include "core/update/batched_update_handler.h"

namespace quorin::core {

/// One callback as a handler of the batched scheduler. Despite its name it is no thread.
class BatchedUpdateThread final : public IBatchedUpdateHandler {
 public:
  explicit BatchedUpdateThread(std::function<void()> callback) : _callback(std::move(callback)) {}

  /// Runs the callback once every `batchInterval` frames, until it is stopped or a scene is unloaded.
  void StartUpdate(int batchInterval = 1);
  /// The callback runs in no later frame.
  void StopUpdate();

  void OnBatchedUpdate() override;

 private:
  std::function<void()> _callback;
};

}  // namespace quorin::core
