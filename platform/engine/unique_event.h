#pragma once

#include <algorithm>

#include "platform/engine/event.h"

/// An `Event` that calls a method on an owner once, however often the two are added.
template <class... Args>
class UniqueEvent : private Event<Args...> {
 public:
  using Event<Args...>::Raise;

  /// A listener that is added again keeps its place.
  template <class Owner, class Method>
  void Add(Owner owner, Method method) {
    const auto isSame = [&](const auto& listener) {
      return listener->owner == Ref<Referable>(owner) && listener->method == this->IdOf(method);
    };
    if (!this->_listeners || std::ranges::none_of(*this->_listeners, isSame))
      Event<Args...>::Add(owner, method);
  }
};
