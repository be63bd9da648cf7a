/*
 * Finds what lies under a screen point by asking the canvases from front to back, and passes the
 * frame's pointer and canvas steps on to their services. At looks at touchable graphics only,
 * while ReceiverAt asks the router for the handlers there, so the two may name different objects.
 */
#include "platform/ui/widgets.h"

#include <algorithm>

#include "platform/core/service.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_router.h"

namespace platform::Widgets {
namespace {

bool Catches(const Canvas::Entry& entry, Vec2 world) {
  const Graphic& graphic = *entry.graphic;
  if (!entry.touchable || !graphic.IsTouchable() || (entry.clip && !entry.clip->Contains(world))) return false;
  const Affine& matrix = graphic.WorldMatrix();
  // A graphic scaled to nothing has no inverse matrix and catches nothing. The point is tested in
  // the graphic's own space, so a turned rectangle is hit exactly.
  return matrix.Determinant() != 0 && graphic.GetWidget()->LocalRect().Contains(matrix.Inverse().Apply(world));
}

}  // namespace

Ref<Object> At(Vec2 screen) {
  for (const Ref<Canvas>& canvas : Service<CanvasList>().FrontToBack()) {
    const Vec2 world = canvas->WorldToScreen().Inverse().Apply(screen);
    const std::vector<Canvas::Entry> entries = canvas->Entries();
    // Later entries lie in front, so the search runs backwards.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      if (Catches(*entry, world)) return entry->graphic->GetObject();
    }
  }
  return nullptr;
}

Ref<Object> ReceiverAt(Vec2 screen) {
  const auto handlers = PointerRouter::HandlersAt(screen);
  if (handlers.empty()) return nullptr;
  return handlers.front()->GetObject();
}

bool WasPressedOutside(const Node& node) {
  return std::any_of(Input::Pointers().begin(), Input::Pointers().end(), [&](const Touch& touch) {
    if (touch.phase != Touch::Phase::Began) return false;
    const Ref<Object> pressed = At(touch.position);
    // A press that hits no graphic at all counts as outside too.
    return !pressed || !pressed->IsUnder(node);
  });
}

void RoutePointers() { Service<PointerRouter>().Route(Input::Pointers()); }

void RefreshCanvases() {
  for (const Ref<Canvas>& canvas : Service<CanvasList>().FrontToBack()) canvas->Refresh();
}

}  // namespace platform::Widgets
