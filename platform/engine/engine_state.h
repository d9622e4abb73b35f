#pragma once

#include <cstddef>

namespace detail {

std::size_t NewStateIndex();
void* FindState(std::size_t index);
void* AdoptState(std::size_t index, void* state, void (*destroy)(void*));
void DestroyStates();

}  // namespace detail

/// The running engine's one `T`, made on first use and destroyed with the engine.
///
/// Whatever would be a global or a class-wide variable lives here, so that a new engine is a new process.
template <class T>
T& EngineState() {
  static const std::size_t index = detail::NewStateIndex();
  void* state = detail::FindState(index);
  if (!state) state = detail::AdoptState(index, new T(), [](void* own) { delete static_cast<T*>(own); });
  return *static_cast<T*>(state);
}
