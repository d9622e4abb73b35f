/*
 * Spreads the handlers of one interval over buckets and calls each bucket once per interval. A
 * tick passes from the instance to its buckets, which count down, and from a due bucket to its
 * HandlerSet, which makes the calls. Handlers may come and go during those calls, so a removal
 * leaves a null hole, and holes are closed only after the run.
 */
#include "core/update/batch_update_instance.h"

#include <algorithm>

namespace quorin::core {

using Bucket = BatchUpdateInstance::BatchUpdateBucket;

bool Bucket::HandlerSet::Insert(IBatchedUpdateHandler& handler) {
  if (!_places.try_emplace(&handler, _order.size()).second) return false;
  _order.push_back(&handler);
  return true;
}

bool Bucket::HandlerSet::Erase(const IBatchedUpdateHandler& handler) {
  const auto place = _places.find(&handler);
  if (place == _places.end()) return false;
  // A hole keeps the other indices in `_places` right and a running CallEach on course.
  _order[place->second] = nullptr;
  _places.erase(place);
  ++_holes;
  Compact();
  return true;
}

void Bucket::HandlerSet::CallEach() {
  // The destructor also runs when a handler throws, so the flag cannot stay set and block later
  // compaction.
  struct Calling {
    explicit Calling(HandlerSet& set) : set(set) { set._isCalling = true; }
    ~Calling() {
      set._isCalling = false;
      set.Compact();
    }
    HandlerSet& set;
  } calling(*this);
  // Handlers that arrive on the way wait for the next run.
  const std::size_t end = _order.size();
  for (std::size_t index = 0; index < end; ++index) {
    if (IBatchedUpdateHandler* handler = _order[index]) handler->OnBatchedUpdate();
  }
}

void Bucket::HandlerSet::EraseIf(bool (*predicate)(const IBatchedUpdateHandler&)) {
  for (IBatchedUpdateHandler*& handler : _order) {
    if (!handler || !predicate(*handler)) continue;
    _places.erase(handler);
    handler = nullptr;
    ++_holes;
  }
  Compact();
}

void Bucket::HandlerSet::Compact() {
  // With 4 slots, 2 holes are left alone and a third closes them all. Waiting for more than half
  // keeps the average cost of a removal constant.
  if (_isCalling || _holes <= _order.size() / 2) return;
  std::erase(_order, nullptr);
  for (std::size_t index = 0; index < _order.size(); ++index) _places[_order[index]] = index;
  _holes = 0;
}

bool Bucket::AddToBucket(IBatchedUpdateHandler& handler) {
  const bool isNew = HashSetForIBatchHandler.Insert(handler);
  if (isNew) ++_handlerCount;
  return isNew;
}

bool Bucket::Remove(const IBatchedUpdateHandler& handler) {
  const bool wasThere = HashSetForIBatchHandler.Erase(handler);
  if (wasThere) --_handlerCount;
  return wasThere;
}

void Bucket::RequestToUpdateBatchBucket() {
  if (--_remainingIntervalToUpdate > 0) return;
  HashSetForIBatchHandler.CallEach();
  // The reset follows the calls, so a throw leaves the count at 0 or below and the bucket due on
  // the next tick.
  _remainingIntervalToUpdate = _interval;
}

void Bucket::Clear() {
  HashSetForIBatchHandler.EraseIf(
      [](const IBatchedUpdateHandler& handler) { return !handler.OutlivesScenes(); });
}

// In a new instance with interval 3, four handlers get positions 0, 1, 2 and 0. If one bucket
// remains while the rotation is at 2, the position is min(2, 1) = 1, yet the new bucket counts
// down from 2.
int BatchUpdateInstance::AddToBucket(IBatchedUpdateHandler& handler) {
  // Once buckets have been removed, the rotation can point well past the last one.
  const int position = std::min(_currentBucketIndex, NumberOfActiveBucket());
  if (position == NumberOfActiveBucket()) {
    _buckets.push_back(std::make_unique<BatchUpdateBucket>(_currentBucketIndex, _interval));
  }
  _buckets[position]->AddToBucket(handler);
  _currentBucketIndex = (_currentBucketIndex + 1) % _interval;
  return position;
}

bool BatchUpdateInstance::RemovedFromBucket(const IBatchedUpdateHandler& handler, int bucketIndex) {
  return bucketIndex >= 0 && bucketIndex < NumberOfActiveBucket() && _buckets[bucketIndex]->Remove(handler);
}

bool BatchUpdateInstance::TryRemovingFreeBucket(const BatchUpdateBucket& bucket) {
  // The bucket is destroyed here, so the caller's reference must not be used after a true result.
  return std::erase_if(_buckets, [sought = &bucket](const auto& own) { return own.get() == sought; }) > 0;
}

void BatchUpdateInstance::RequestToUpdateBatchInstance() {
  // By index, because a handler may register another and so add a bucket.
  for (std::size_t index = 0; index < _buckets.size(); ++index) _buckets[index]->RequestToUpdateBatchBucket();
}

void BatchUpdateInstance::Clear() {
  for (const auto& bucket : _buckets) bucket->Clear();
}

}  // namespace quorin::core
