// A list of owned listeners. It is walked as a snapshot, so a listener may add or remove listeners.
#pragma once

#include <vector>

#include "platform/core/callback.h"

namespace platform {

template <class... Args>
class Event {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(_listeners, [](const auto& other) { return !other; });
    _listeners.push_back(std::move(listener));
  }

  void RemoveOwnedBy(const Owner& owner) {
    std::erase_if(_listeners, [&](const auto& listener) { return listener.IsOwnedBy(owner); });
  }

  void Clear() { _listeners.clear(); }

  bool HasListeners() const {
    for (const auto& listener : _listeners) {
      if (listener) return true;
    }
    return false;
  }

  void operator()(Args... arguments) const {
    for (const auto& listener : std::vector(_listeners)) listener(arguments...);
  }

 private:
  std::vector<Callback<Args...>> _listeners;
};

}  // namespace platform
