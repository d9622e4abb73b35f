#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/update/batched_update_handler.h"

namespace quorin::core {

/// The handlers of one interval, dealt out in rotation over up to that many buckets.
class BatchUpdateInstance {
 public:
  /// Handlers that run on the same frames, in the order in which they came.
  ///
  /// Adding and removing a handler cost the same however many there are, and neither disturbs a run.
  class BatchUpdateBucket {
   public:
    /// It first runs on tick number `currentInterval`, or on the first tick if that is 0.
    BatchUpdateBucket(int currentInterval, int interval)
        : _remainingIntervalToUpdate(currentInterval), _interval(interval) {}

    // Each is false when there was nothing to do, and safe while the bucket runs.

    bool AddToBucket(IBatchedUpdateHandler& handler);
    bool Remove(const IBatchedUpdateHandler& handler);

    /// Counts down one frame and, when due, calls the handlers that the bucket held at that moment.
    void RequestToUpdateBatchBucket();

    /// Lets go of the handlers that end with their scene. They stay counted, so the bucket keeps its place
    /// and its rhythm for the next scene's handlers.
    void Clear();

    int NumberOfBatchedUpdateHandlerInBucket() const { return _handlerCount; }

   private:
    /// The handlers in the order in which they came, with a hole where one has left.
    class HandlerSet {
     public:
      bool Insert(IBatchedUpdateHandler& handler);
      bool Erase(const IBatchedUpdateHandler& handler);
      /// Calls each handler that is in the set from start to end, as long as it stays in it.
      void CallEach();
      void EraseIf(bool (*predicate)(const IBatchedUpdateHandler&));

     private:
      /// Closes the holes, once they are many and no call is under way.
      void Compact();

      std::vector<IBatchedUpdateHandler*> _order;
      /// Where each handler is in `_order`. It only finds them; it is never walked.
      std::unordered_map<const IBatchedUpdateHandler*, std::size_t> _places;
      std::size_t _holes = 0;
      bool _isCalling = false;
    };

    HandlerSet HashSetForIBatchHandler;
    int _handlerCount = 0;
    int _remainingIntervalToUpdate;
    int _interval;
  };

  explicit BatchUpdateInstance(int interval) : _interval(interval) {}

  /// Returns the position of the bucket that got the handler.
  int AddToBucket(IBatchedUpdateHandler& handler);
  bool RemovedFromBucket(const IBatchedUpdateHandler& handler, int bucketIndex);
  bool TryRemovingFreeBucket(const BatchUpdateBucket& bucket);
  void RequestToUpdateBatchInstance();
  void Clear();

  int Interval() const { return _interval; }
  int NumberOfActiveBucket() const { return static_cast<int>(_buckets.size()); }
  const std::vector<std::unique_ptr<BatchUpdateBucket>>& BatchUpdateBuckets() const { return _buckets; }

 private:
  int _interval;
  int _currentBucketIndex = 0;
  std::vector<std::unique_ptr<BatchUpdateBucket>> _buckets;
};

}  // namespace quorin::core
