// Where a widget is tied to its parent's rectangle, as shares of it from the bottom left. Two different corners make
// the widget stretch with the parent.
#pragma once

#include "platform/scene/fields.h"

namespace platform {

struct Anchors {
  Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};
};

// [min x, min y, max x, max y], or a name: Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft,
// BottomRight; Fill, FillTop, FillBottom, FillLeft, FillRight.
template <>
struct FieldCodec<Anchors> {
  static void Read(Anchors& field, const Data& data, const References&);
};

}  // namespace platform
