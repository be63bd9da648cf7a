// Lets the finger or the wheel move `content` inside its parent's rectangle, which usually has a RectMask and a
// touchable image. Views may be nested: each takes only the drags along its own axes.
#pragma once

#include "platform/core/event.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/widget.h"

namespace platform {

class ScrollView : public PointerHandler {
 public:
  Event<Vec2> onValueChanged;  // with the normalised position, in each frame in which the content has moved

  Ref<Widget> Content() const { return Widget::Of(_content); }
  void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
  void SetVertical(bool vertical) { _vertical = vertical; }

  // (0, 0) shows the content's bottom left, (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  bool TakesDrag(Vec2 direction) const override;
  void OnPointerEnter(const PointerEvent&) override { _velocity = {}; }
  void OnBeginDrag(const PointerEvent& eventData) override;
  void OnDrag(const PointerEvent& eventData) override;
  void OnEndDrag(const PointerEvent&) override { _dragging = false; }
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  Ref<Widget> Viewport() const { return Widget::Of(_content->Parent()); }
  Rect Travel() const;
  void MoveContentBy(Vec2 offset);
  void FollowWheel();

  Ref<Object> _content;
  bool _horizontal = false;
  bool _vertical = true;
  bool _endless = false;  // the content may leave the view
  bool _inertia = true;

  bool _dragging = false;
  Vec2 _finger;  // in the viewport's space
  Vec2 _velocity;
  Vec2 _lastPosition;
};

}  // namespace platform
