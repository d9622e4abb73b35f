#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/update/batch_update_instance.h"
#include "platform/scene/component.h"

namespace quorin::core {

/// The batched scheduler: before any other script, it calls each registered handler once every N frames, and
/// spreads the handlers of one interval over those frames.
///
/// An exception from a handler ends that frame's pass, and its bucket runs again in the next frame.
class BatchedUpdate final : public Component {
 public:
  /// Where a handler is, by position in `BatchUpdateInstances` and in that instance's buckets.
  struct UpdateInfo {
    int instanceIndex = 0;
    int bucketIndex = 0;
  };
  using Tracker = std::unordered_map<const IBatchedUpdateHandler*, std::shared_ptr<UpdateInfo>>;

  static inline Ref<BatchedUpdate> Instance;

  /// The load-time entry point.
  static void CreateSingletonReference();

  /// An interval below 1 counts as 1. A handler that is registered already, even one whose removal is
  /// waiting, stays as it is.
  void RegisterToBatchedUpdate(IBatchedUpdateHandler& batchUpdateHandler, int batchInterval);

  /// Takes effect at the start of the next frame.
  void UnregisterFromBatchedUpdate(const IBatchedUpdateHandler& batchUpdateHandler);

  int NumberOfInstances() const { return static_cast<int>(_instances.size()); }
  const std::vector<std::unique_ptr<BatchUpdateInstance>>& BatchUpdateInstances() const { return _instances; }
  const Tracker& BatchUpdateHandlerTracker() const { return _tracker; }

  int Order() const override { return -100'000; }
  void OnCreate() override;
  void OnFrame() override;

 private:
  friend class ::IBatchedUpdateHandler;

  struct RemoveInfo {
    const IBatchedUpdateHandler* batchedUpdateHandler;
    std::weak_ptr<UpdateInfo> updateInfo;  ///< Expires when that registration ends in another way.
  };

  void OnSceneUnloaded();
  int HasThisInstance(int interval) const;
  void RemoveAtOnce(const IBatchedUpdateHandler& handler);
  void StrightRemove();
  void BucketClearerController();
  void InstancesClearerController();
  void ShiftBucketIndexForRemoving(int instanceIndex, int removingIndex);
  void ShiftInstanceIndexForRemoving(int removingIndex);

  Tracker _tracker;
  std::vector<std::unique_ptr<BatchUpdateInstance>> _instances;
  std::vector<RemoveInfo> _queueToRemove;
  bool _mayHaveFreeBuckets = false;
};

}  // namespace quorin::core
