// State that lasts for one run of the engine. It stands in for mutable statics, so that a process can run the game
// many times over and every run starts the same.
#pragma once

namespace platform {
namespace detail {

template <class T>
inline T* service = nullptr;

void AtEndOfRun(void (*release)());

}  // namespace detail

// Made on first use; main thread only.
template <class T>
T& Service() {
  if (!detail::service<T>) [[unlikely]] {
    detail::service<T> = new T();
    detail::AtEndOfRun([] {
      delete detail::service<T>;
      detail::service<T> = nullptr;
    });
  }
  return *detail::service<T>;
}

// Destroys every service, the newest first. The engine calls it after the last object is gone.
void ReleaseServices();

}  // namespace platform
