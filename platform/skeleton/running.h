#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/service.h"

namespace platform {

// The running components of one class, for those that have a step of their own in the frame.
template <class T>
class Running {
 public:
  // Call it from the enable hook.
  static void Add(T& component) {
    std::vector<Ref<T>>& all = Service<Running>()._all;
    std::erase(all, &component);
    all.emplace_back(component);
  }

  // Walks a snapshot; one that stops running on the way is left out.
  template <class F>
  static void ForEach(F visit) {
    const auto hasStopped = [](const Ref<T>& component) { return !component || !component->IsRunning(); };
    std::vector<Ref<T>>& all = Service<Running>()._all;
    std::erase_if(all, hasStopped);
    for (const Ref<T>& component : std::vector(all)) {
      if (!hasStopped(component)) visit(*component);
    }
  }

 private:
  std::vector<Ref<T>> _all;
};

}  // namespace platform
