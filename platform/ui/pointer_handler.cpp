/*
 * Finds a place on the screen where a press would reach this object, for its report. It goes
 * through the canvas's entries and takes the first touchable graphic under the object whose
 * visible part, after masks and screen edges, has this object as the receiver at its centre.
 */
#include "platform/ui/pointer_handler.h"

#include "platform/core/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widgets.h"

namespace platform {

void PointerHandler::Inspect(ObjectReport& report) const {
  const Ref<Canvas> canvas = GetInParents<Canvas>();
  if (!canvas || !AnswersPress()) return;

  for (const Canvas::Entry& entry : canvas->Entries()) {
    if (!entry.graphic->IsTouchable() || !entry.graphic->IsUnder(*this)) continue;
    const Rect whole = entry.graphic->GetWidget()->WorldRect();
    const Rect shown = whole.Intersection(entry.clip.value_or(whole));
    if (shown.Size().x <= 0 || shown.Size().y <= 0) continue;
    const Rect area = canvas->WorldToScreen().BoundsOf(shown).Intersection({{}, Screen::Size()});
    // Only the centre is tried. If something else receives a press there, the next graphic gets
    // its turn, even if this one's edges are free.
    if (area.Size().x <= 0 || area.Size().y <= 0 || Widgets::ReceiverAt(area.Center()) != &GetObject()) continue;
    report.touch = area;
    return;
  }
}

}  // namespace platform
