/*
 * Groups handlers by interval and drives them once per frame. The tracker maps each handler to the
 * positions of its instance and bucket, so removing either must shift the positions stored behind
 * it. Unregistering only queues a request; OnFrame settles the queue, drops empty buckets and
 * instances, and then ticks the rest. A handler's destructor skips the queue.
 */
#include "core/update/batched_update.h"

#include <algorithm>
#include <utility>

#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"

IBatchedUpdateHandler::~IBatchedUpdateHandler() {
  // The derived part is already gone here, so the removal may use the handler's address but call
  // none of its virtual methods.
  if (const auto scheduler = quorin::core::BatchedUpdate::Instance) scheduler->RemoveAtOnce(*this);
}

namespace quorin::core {

void BatchedUpdate::CreateSingletonReference() {
  CreatePersistentInstance(Instance, "BatchUpdate");
}

void BatchedUpdate::RegisterToBatchedUpdate(IBatchedUpdateHandler& batchUpdateHandler, int batchInterval) {
  if (_tracker.contains(&batchUpdateHandler)) return;
  const int interval = std::max(batchInterval, 1);
  int instanceIndex = HasThisInstance(interval);
  if (instanceIndex < 0) {
    instanceIndex = NumberOfInstances();
    _instances.push_back(std::make_unique<BatchUpdateInstance>(interval));
  }
  const int bucketIndex = _instances[instanceIndex]->AddToBucket(batchUpdateHandler);
  _tracker[&batchUpdateHandler] = std::make_shared<UpdateInfo>(UpdateInfo{instanceIndex, bucketIndex});
}

void BatchedUpdate::UnregisterFromBatchedUpdate(const IBatchedUpdateHandler& batchUpdateHandler) {
  const auto entry = _tracker.find(&batchUpdateHandler);
  if (entry != _tracker.end()) _queueToRemove.push_back({entry->first, entry->second});
}

void BatchedUpdate::OnCreate() {
  scenes::Unloaded().Add(this, &BatchedUpdate::OnSceneUnloaded);
}

void BatchedUpdate::OnFrame() {
  StrightRemove();
  // By index, because a handler may register another and so add an instance.
  for (int index = 0; index < NumberOfInstances(); ++index) _instances[index]->RequestToUpdateBatchInstance();
}

void BatchedUpdate::OnSceneUnloaded() {
  // The tracker and the buckets must drop handlers by the same test, or a tracked handler would be
  // missing from its bucket. Dropping an entry also expires its queued removal.
  std::erase_if(_tracker, [](const auto& entry) { return !entry.first->OutlivesScenes(); });
  for (const auto& instance : _instances) instance->Clear();
}

int BatchedUpdate::HasThisInstance(int interval) const {
  const auto found = std::ranges::find(_instances, interval, &BatchUpdateInstance::Interval);
  return found == _instances.end() ? -1 : static_cast<int>(found - _instances.begin());
}

void BatchedUpdate::RemoveAtOnce(const IBatchedUpdateHandler& handler) {
  const auto entry = _tracker.extract(&handler);
  if (!entry) return;
  const UpdateInfo& place = *entry.mapped();
  _instances[place.instanceIndex]->RemovedFromBucket(handler, place.bucketIndex);
  // Only a flag is set, since a handler can be destroyed during a run, when erasing its bucket
  // would upset the loops in progress.
  _mayHaveFreeBuckets = true;
}

void BatchedUpdate::StrightRemove() {
  for (const RemoveInfo& request : _queueToRemove) {
    // The raw pointer is followed only while its registration lives. After the handler's
    // destruction, or after an earlier request for the same registration, the weak pointer has
    // expired.
    if (!request.updateInfo.expired()) RemoveAtOnce(*request.batchedUpdateHandler);
  }
  _queueToRemove.clear();

  if (!std::exchange(_mayHaveFreeBuckets, false)) return;
  // Buckets go first, because an instance is free only once its last bucket is gone.
  BucketClearerController();
  InstancesClearerController();
}

void BatchedUpdate::BucketClearerController() {
  for (int instanceIndex = 0; instanceIndex < NumberOfInstances(); ++instanceIndex) {
    BatchUpdateInstance& instance = *_instances[instanceIndex];
    // Going backwards, a removal moves only buckets that have already been visited.
    for (int bucketIndex = instance.NumberOfActiveBucket() - 1; bucketIndex >= 0; --bucketIndex) {
      const auto& bucket = *instance.BatchUpdateBuckets()[bucketIndex];
      if (bucket.NumberOfBatchedUpdateHandlerInBucket() > 0) continue;
      instance.TryRemovingFreeBucket(bucket);
      ShiftBucketIndexForRemoving(instanceIndex, bucketIndex);
    }
  }
}

void BatchedUpdate::InstancesClearerController() {
  for (int index = NumberOfInstances() - 1; index >= 0; --index) {
    if (_instances[index]->NumberOfActiveBucket() > 0) continue;
    _instances.erase(_instances.begin() + index);
    ShiftInstanceIndexForRemoving(index);
  }
}

void BatchedUpdate::ShiftBucketIndexForRemoving(int instanceIndex, int removingIndex) {
  for (const auto& [handler, place] : _tracker) {
    // If bucket 1 of 0 to 3 goes, handlers stored at 2 and 3 must now point to 1 and 2.
    if (place->instanceIndex == instanceIndex && place->bucketIndex > removingIndex) --place->bucketIndex;
  }
}

void BatchedUpdate::ShiftInstanceIndexForRemoving(int removingIndex) {
  for (const auto& [handler, place] : _tracker) {
    if (place->instanceIndex > removingIndex) --place->instanceIndex;
  }
}

}  // namespace quorin::core
