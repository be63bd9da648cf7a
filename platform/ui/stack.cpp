/*
 * Measures the active child widgets of a row or column and sets them one after another. Arrange
 * takes its starting edge from the same preferred lengths that a parent sees, then moves that edge
 * on by each item's size and the spacing.
 */
#include "platform/ui/stack.h"

#include <algorithm>

namespace platform {

std::vector<Ref<Widget>> Stack::Items() const {
  std::vector<Ref<Widget>> items;
  for (const auto& child : GetObject().OwnedChildren()) {
    if (!child->IsActiveSelf() || child->IsDoomed()) continue;
    if (child->Get<Widget>() || child->Get<WidgetContent>()) items.push_back(Widget::Of(child.get()));
  }
  return items;
}

// Along the stack lengths add up; across it the longest counts.
float Stack::Extent(float (Widget::*length)() const, bool along) const {
  const std::vector<Ref<Widget>> items = Items();
  // Starting one spacing short cancels the one added before the first item: three items of 10 with
  // a spacing of 5 give -5 + 15 + 15 + 15 = 40.
  float extent = along && !items.empty() ? -_spacing : 0;
  for (const Ref<Widget>& item : items) {
    const float own = (*item.*length)();
    extent = along ? extent + _spacing + own : std::max(extent, own);
  }
  return extent;
}

void Stack::Arrange() {
  const Rect whole = GetWidget()->LocalRect();
  const Rect room{whole.min + _padding, whole.max - _padding};
  const Vec2 spare = whole.Size() - Vec2(PreferredWidth(), PreferredHeight());
  // A column starts at the top and works down, hence 1 - y. Negative spare room makes centred
  // items stick out equally at both ends.
  float edge = _horizontal ? room.min.x + spare.x * _align.x : room.max.y - spare.y * (1 - _align.y);

  for (const Ref<Widget>& item : Items()) {
    const Vec2 size = item->Size();
    Vec2 corner = room.min + (room.Size() - size) * _align;
    if (_horizontal) {
      corner.x = edge;
      edge += size.x + _spacing;
    } else {
      corner.y = edge - size.y;
      edge -= size.y + _spacing;
    }
    item->SetLocalPosition({corner + size * item->Pivot(), item->LocalPosition().z});
  }
}

void Stack::Describe(Fields& fields) {
  fields("spacing", _spacing);
  fields("padding", _padding);
  fields("align", _align);
}

}  // namespace platform
