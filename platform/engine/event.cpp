/*
 * Adding a listener builds a new list, while removing one marks the shared entry. A raise under
 * way therefore misses additions but notices removals.
 */
#include "platform/engine/event.h"

#include <algorithm>
#include <iterator>

namespace detail {

bool ListenerList::HasListeners() const {
  return _listeners && std::ranges::any_of(*_listeners, &Listener::IsLive);
}

void ListenerList::Clear() {
  if (!_listeners) return;
  // A raise may still hold this list, so dropping it alone would not silence the listeners.
  for (const auto& listener : *_listeners) listener->isRemoved = true;
  _listeners.reset();
}

void ListenerList::Append(std::shared_ptr<Listener> listener) {
  auto next = std::make_shared<Listeners>();
  // Removed and ownerless entries are swept out here, on the next add.
  if (_listeners) std::ranges::copy_if(*_listeners, std::back_inserter(*next), &Listener::IsLive);
  next->push_back(std::move(listener));
  _listeners = std::move(next);
}

void ListenerList::RemoveLast(Ref<Referable> owner, const MethodId& method) {
  if (!_listeners) return;
  // Searches from the back: if a method was added twice, the later one goes and the earlier keeps
  // its place.
  const auto found = std::find_if(_listeners->rbegin(), _listeners->rend(), [&](const auto& listener) {
    return listener->IsLive() && listener->owner == owner && listener->method == method;
  });
  if (found != _listeners->rend()) (*found)->isRemoved = true;
}

}  // namespace detail
