#include "core/update/batch_update_instance.h"

#include <algorithm>

namespace quorin::core {

bool BatchUpdateInstance::BatchUpdateBucket::AddToBucket(IBatchedUpdateHandler& handler) {
  if (std::ranges::find(_handlers, &handler) != _handlers.end()) return false;
  _handlers.push_back(&handler);
  ++_handlerCount;
  return true;
}

bool BatchUpdateInstance::BatchUpdateBucket::Remove(const IBatchedUpdateHandler& handler) {
  const auto place = std::ranges::find(_handlers, &handler);
  if (place == _handlers.end()) return false;
  const std::size_t index = place - _handlers.begin();
  if (index < _nextToCall) --_nextToCall;
  if (index < _endOfCalls) --_endOfCalls;
  _handlers.erase(place);
  --_handlerCount;
  return true;
}

void BatchUpdateInstance::BatchUpdateBucket::RequestToUpdateBatchBucket() {
  if (--_remainingIntervalToUpdate > 0) return;
  _nextToCall = 0;
  _endOfCalls = _handlers.size();
  while (_nextToCall < _endOfCalls) _handlers[_nextToCall++]->OnBatchedUpdate();
  _remainingIntervalToUpdate = _interval;
}

void BatchUpdateInstance::BatchUpdateBucket::Clear() {
  std::erase_if(_handlers, [](const IBatchedUpdateHandler* handler) { return !handler->OutlivesScenes(); });
}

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
