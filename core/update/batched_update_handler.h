#pragma once

/// Something that the batched scheduler calls every so many frames. Destroying it unregisters it.
class IBatchedUpdateHandler {
 public:
  IBatchedUpdateHandler() = default;
  IBatchedUpdateHandler(const IBatchedUpdateHandler&) = delete;
  IBatchedUpdateHandler& operator=(const IBatchedUpdateHandler&) = delete;
  virtual ~IBatchedUpdateHandler();

  virtual void OnBatchedUpdate() = 0;

  /// Unless this is true, the unloading of any scene unregisters the handler.
  virtual bool OutlivesScenes() const { return false; }
};
