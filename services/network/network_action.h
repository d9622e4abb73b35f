#pragma once

#include <concepts>

#include "platform/scene/ref.h"

namespace quorin::gameplay::service {

/// A method with the object to call it on, written `{this, &Shop::Refresh}`. Two are equal when both are.
class NetworkAction {
 public:
  template <class Owner, std::derived_from<Referable> Class>
  NetworkAction(Owner owner, void (Class::*method)())
      : _owner(Ref<Class>(owner)), _method(static_cast<Method>(method)) {}

  /// Does nothing once the object is gone.
  void operator()() const {
    if (_owner) (_owner.Get()->*_method)();
  }

  bool operator==(const NetworkAction&) const = default;

 private:
  using Method = void (Referable::*)();

  Ref<Referable> _owner;
  Method _method;
};

}  // namespace quorin::gameplay::service
