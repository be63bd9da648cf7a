// `Row` and `Column` line up their active child widgets, left to right and top to bottom.
#pragma once

#include <vector>

#include "platform/ui/widget_content.h"

namespace platform {

class Stack : public WidgetContent {
 public:
  void Arrange();

  float PreferredWidth() const override { return Extent(&Widget::WidthDelta, _horizontal) + 2 * _padding.x; }
  float PreferredHeight() const override { return Extent(&Widget::HeightDelta, !_horizontal) + 2 * _padding.y; }
  void Describe(Fields& fields) override;

 protected:
  explicit Stack(bool horizontal) : _horizontal(horizontal) {}

 private:
  std::vector<Ref<Widget>> Items() const;
  float Extent(float (Widget::*length)() const, bool along) const;

  bool _horizontal;
  float _spacing = 0;
  Vec2 _padding;
  Vec2 _align{0.5f, 0.5f};  // where the items go in spare room, as shares from the bottom left
};

class Row : public Stack {
 public:
  Row() : Stack(true) {}
};

class Column : public Stack {
 public:
  Column() : Stack(false) {}
};

}  // namespace platform
