/*
 * Passes the scheduler's calls on to one stored callback: StartUpdate registers this object,
 * StopUpdate takes it out again, and an empty callback is skipped.
 */
#include "core/update/batched_update_thread.h"

#include "core/update/batched_update.h"

namespace quorin::core {

void BatchedUpdateThread::StartUpdate(int batchInterval) {
  BatchedUpdate::Instance->RegisterToBatchedUpdate(*this, batchInterval);
}

void BatchedUpdateThread::StopUpdate() {
  BatchedUpdate::Instance->UnregisterFromBatchedUpdate(*this);
}

void BatchedUpdateThread::OnBatchedUpdate() {
  if (_callback) _callback();
}

}  // namespace quorin::core
