#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <vector>

/// Thrown when an empty `Ref`, or one whose target is gone, is followed.
class DeadReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

/// One counter a slot, raised whenever the slot's occupant dies. It outlives every engine, so that a `Ref`
/// left over from one engine reads as dead in the next.
inline std::vector<std::uint32_t> generations;

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasEverSet);

}  // namespace detail

/// The base of everything that a `Ref` can point to.
class Referable {
 public:
  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable();

 private:
  template <class T>
  friend class Ref;

  std::uint32_t _slot;
};

/// A handle that owns nothing: it tests false once its target is destroyed, and throws when followed then.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}

  template <std::derived_from<Referable> U>
  requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
    if (!target) return;
    _slot = static_cast<const Referable*>(target)->_slot;
    _generation = detail::generations[_slot];
  }

  template <std::derived_from<Referable> U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get(), other) {}

  explicit operator bool() const { return _target && detail::generations[_slot] == _generation; }

  /// The target, or null when there is none.
  T* Get() const { return *this ? _target : nullptr; }

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) detail::ThrowDeadReference(typeid(T*), _generation != 0);
    return _target;
  }

  /// The same target as a `U`, which may be an interface; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()), *this);
  }

  /// Dead handles equal empty ones.
  friend bool operator==(const Ref& first, const Ref& second) { return first.Get() == second.Get(); }

 private:
  template <class U>
  friend class Ref;

  template <class U>
  Ref(T* target, const Ref<U>& sameTarget)
      : _target(target), _slot(sameTarget._slot), _generation(sameTarget._generation) {}

  T* _target = nullptr;
  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
