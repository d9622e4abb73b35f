#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/console.h"
#include "platform/scene/ref.h"

namespace detail {

/// The half of an `Event` that does not depend on its arguments: who listens.
class ListenerList {
 public:
  bool HasListeners() const;

  void Clear();

 protected:
  using MethodId = std::array<char, sizeof(void (Referable::*)())>;

  struct Listener {
    bool IsLive() const { return !isRemoved && (!hasOwner || owner); }

    Ref<Referable> owner;
    bool hasOwner = false;
    MethodId method{};
    bool isRemoved = false;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  template <class Method>
  static MethodId IdOf(Method method) {
    MethodId id;
    std::memcpy(id.data(), &method, id.size());
    return id;
  }

  void Append(std::shared_ptr<Listener> listener);
  void RemoveLast(Ref<Referable> owner, const MethodId& method);

  /// Replaced, never edited, so that a raise can go on reading the list that it began with.
  std::shared_ptr<const Listeners> _listeners;
};

}  // namespace detail

/// A multicast callback, for code to subscribe to and for scenes to wire.
///
/// Listeners run in the order in which they were added, and an exception ends only the one that threw it.
/// One added during a raise waits for the next; one that is removed, or whose owner has died, is skipped.
template <class... Args>
class Event : public detail::ListenerList {
 public:
  /// Calls `method` on `owner`, a pointer or a `Ref`. The method takes the event's arguments, or the
  /// `bound` ones in their place, or none.
  template <class Owner, class Method, class... Bound>
  requires std::is_member_function_pointer_v<Method>
  void Add(Owner owner, Method method, Bound... bound) {
    auto* target = &*owner;
    const auto call = [=]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, decltype(target), const Bound&...>) {
        (target->*method)(bound...);
      } else {
        (target->*method)(args..., bound...);
      }
    };
    Append({.owner = owner, .hasOwner = true, .method = IdOf(method)}, call);
  }

  /// Calls `callback` for as long as `owner` lives.
  void Add(Ref<Referable> owner, std::function<void(Args...)> callback) {
    Append({.owner = owner, .hasOwner = true}, std::move(callback));
  }

  /// Calls `callback` for as long as the event lives.
  void Add(std::function<void(Args...)> callback) { Append({}, std::move(callback)); }

  /// Takes back one `Add` of this method on this owner, if there is one.
  template <class Method>
  void Remove(Ref<Referable> owner, Method method) {
    RemoveLast(owner, IdOf(method));
  }

  void Raise(Args... args) const {
    ForEachLive([&](Callback& listener) { console::Guarded([&] { listener.call(args...); }); });
  }

  /// As `Raise`, but an exception skips the remaining listeners and reaches the caller.
  void RaiseUnguarded(Args... args) const {
    ForEachLive([&](Callback& listener) { listener.call(args...); });
  }

 private:
  struct Callback : Listener {
    std::function<void(Args...)> call;
  };

  template <class Visit>
  void ForEachLive(const Visit& visit) const {
    const auto listeners = _listeners;
    if (!listeners) return;
    for (const auto& listener : *listeners) {
      if (listener->IsLive()) visit(static_cast<Callback&>(*listener));
    }
  }

  void Append(Listener listener, std::function<void(Args...)> call) {
    ListenerList::Append(std::make_shared<Callback>(Callback{listener, std::move(call)}));
  }
};
