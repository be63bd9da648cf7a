/*
 * Works out the mask's rectangle in the world from its widget's rectangle less the padding.
 */
#include "platform/ui/rect_mask.h"

#include <algorithm>

namespace platform {

void RectMask::Padding::Describe(Fields& fields) {
  fields("left", left);
  fields("bottom", bottom);
  fields("right", right);
  fields("top", top);
}

Rect RectMask::WorldRect() const {
  const Rect whole = Widget::Of(this)->LocalRect();
  const Vec2 min = whole.min + Vec2(_padding.left, _padding.bottom);
  const Vec2 max = whole.max - Vec2(_padding.right, _padding.top);
  // Padding larger than the widget gives an empty rectangle, not one turned inside out: a width of
  // 100 with 70 left and 60 right runs from 70 to 70.
  return WorldMatrix().BoundsOf({min, {std::max(min.x, max.x), std::max(min.y, max.y)}});
}

}  // namespace platform
