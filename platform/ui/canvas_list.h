// The running canvases; a service, private to this folder.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/ui/canvas.h"

namespace platform {

class CanvasList {
 public:
  void Add(Ref<Canvas> canvas) { _canvases.push_back(std::move(canvas)); }
  void Remove(const Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& other) { return !other || other == &canvas; });
  }

  // Of two with the same order, the one enabled later comes first.
  std::vector<Ref<Canvas>> FrontToBack() const {
    std::vector<Ref<Canvas>> sorted(_canvases.rbegin(), _canvases.rend());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->Order() > b->Order(); });
    return sorted;
  }

 private:
  std::vector<Ref<Canvas>> _canvases;
};

}  // namespace platform
