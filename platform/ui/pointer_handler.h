// The base of components that answer to the finger or the mouse on a canvas. A press on a touchable graphic goes to
// the handlers of the nearest object, from the graphic upwards, that has any. A tap is enter, down, up, click, exit;
// up goes to whoever got down. A drag that another object takes cancels the press: exit and up, but no click.
#pragma once

#include "platform/scene/component.h"

namespace platform {

// Screen pixels from the bottom left.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position;
  Vec2 pressPosition;
};

class PointerHandler : public Component {
 public:
  virtual void OnPointerEnter(const PointerEvent& /*eventData*/) {}
  virtual void OnPointerExit(const PointerEvent& /*eventData*/) {}
  virtual void OnPointerDown(const PointerEvent& /*eventData*/) {}
  virtual void OnPointerUp(const PointerEvent& /*eventData*/) {}
  virtual void OnPointerClick(const PointerEvent& /*eventData*/) {}

  // A drag goes to the nearest handler that takes its direction.
  virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
  virtual void OnBeginDrag(const PointerEvent& /*eventData*/) {}
  virtual void OnDrag(const PointerEvent& /*eventData*/) {}
  virtual void OnEndDrag(const PointerEvent& /*eventData*/) {}

  // Whether a press now would do anything. Only onlookers ask: events come either way.
  virtual bool AnswersPress() const { return true; }

  void Inspect(ObjectReport& report) const override;
};

}  // namespace platform
