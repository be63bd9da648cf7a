/*
 * Works out a rectangle's size and place from its parent's size, its anchors and its pivot. The
 * local position is the sum of the anchor's point and the anchored position, and `_anchorPoint`
 * remembers the first part. That lets FollowAnchor replace it when an anchor, a pivot or the
 * parent changes and keep the rest. RebuildLayout repeats this down the whole tree.
 */
#include "platform/ui/widget.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/stack.h"

namespace platform {
namespace {

// A row or column outranks the picture behind it.
Ref<WidgetContent> ContentOf(const Widget& widget) {
  if (const Ref<Stack> stack = widget.Get<Stack>()) return stack;
  return widget.Get<WidgetContent>();
}

}  // namespace

void Widget::SetAnchoredPosition(Vec2 position) {
  FollowAnchor();
  SetLocalPosition({_anchorPoint + position, LocalPosition().z});
}

float Widget::WidthDelta() const {
  const Ref<WidgetContent> content = WidthFollowsContent() ? ContentOf(*this) : nullptr;
  return content ? content->PreferredWidth() : _size.x;
}

float Widget::HeightDelta() const {
  const Ref<WidgetContent> content = HeightFollowsContent() ? ContentOf(*this) : nullptr;
  return content ? content->PreferredHeight() : _size.y;
}

void Widget::SetSizeDelta(Vec2 size) {
  _size = size;
  _exact = true;
}

float Widget::Width() const {
  const float span = _anchors.max.x - _anchors.min.x;
  const Ref<Widget> parent = span == 0 ? nullptr : ParentWidget();
  // Anchors from 0 to 0.5 in a parent 300 wide with a delta of -20 give 130.
  return WidthDelta() + (parent ? parent->Width() * span : 0);
}

float Widget::Height() const {
  const float span = _anchors.max.y - _anchors.min.y;
  const Ref<Widget> parent = span == 0 ? nullptr : ParentWidget();
  return HeightDelta() + (parent ? parent->Height() * span : 0);
}

void Widget::SetAnchors(Anchors anchors) {
  _anchors = anchors;
  FollowAnchor();
}

void Widget::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  FollowAnchor();
}

void Widget::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Offsets of 10 and -10 with a centred pivot give a delta of -20 and a position of 0, which is a
  // margin of 10 on both sides.
  SetAnchoredPosition(min + (max - min) * Pivot());
}

Rect Widget::LocalRect() const {
  const Vec2 size = Size();
  const Vec2 corner = -size * Pivot();
  return {corner, corner + size};
}

Affine Widget::LocalToScreen() const {
  const Ref<Canvas> canvas = GetInParents<Canvas>();
  return canvas ? canvas->WorldToScreen() * WorldMatrix() : WorldMatrix();
}

void Widget::RebuildLayout() { LayOut(GetObject()); }

// Inactive objects too, so that code finds them in place before it shows them.
void Widget::LayOut(Object& object) {
  if (const Ref<Widget> widget = object.Get<Widget>()) widget->FollowAnchor();
  for (const auto& child : object.OwnedChildren()) LayOut(*child);
  // Comes after the children have followed their anchors, so that the stack has the last word on
  // where they lie.
  if (const Ref<Stack> stack = object.Get<Stack>(); stack && stack->IsEnabled() && object.IsActive()) stack->Arrange();
}

Ref<Widget> Widget::ParentWidget() const {
  const Ref<Object> parent = Parent();
  return parent ? parent->Get<Widget>() : nullptr;
}

void Widget::FollowAnchor() {
  Vec2 point;
  if (const Ref<Widget> parent = ParentWidget()) {
    const Vec2 share = _anchors.min + (_anchors.max - _anchors.min) * Pivot() - parent->Pivot();
    // An anchor on the parent's pivot needs no size, so the parent is not measured for it.
    if (share != Vec2()) point = parent->Size() * share;
  }
  if (point == _anchorPoint) return;
  // AnchoredPosition() still subtracts the old point here, so `_anchorPoint` may change only
  // afterwards. A local x of 110 with an old point of 100 and a new one of 150 becomes 160.
  SetLocalPosition({AnchoredPosition() + point, LocalPosition().z});
  _anchorPoint = point;
}

void Widget::Describe(Fields& fields) {
  fields("size", _size);
  fields("anchor", _anchors);
  fields("pivot", _pivot);
  fields("exact", _exact);
  fields("anchorPoint", _anchorPoint);  // for copies, not for scenes
}

}  // namespace platform
