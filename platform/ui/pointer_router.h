// Turns each finger's touches into the events of PointerHandler; a service, private to this folder.
#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/ui/pointer_handler.h"

namespace platform {

class PointerRouter {
 public:
  using Handlers = std::vector<Ref<PointerHandler>>;

  // The running handlers on and above the graphic at a screen point, nearest first.
  static Handlers HandlersAt(Vec2 screen);

  void Route(const std::vector<Touch>& touches);

 private:
  struct Finger {
    PointerEvent event;
    Handlers entered;
    Handlers pressed;
    Handlers mayDrag;  // all that lay under the press, until the finger has moved far enough to choose
    Ref<PointerHandler> dragged;
  };

  static void Press(Finger& finger);
  static void Move(Finger& finger, Vec2 position);
  static void BeginDrag(Finger& finger);
  static void Lift(Finger& finger, bool cancelled);
  static void Hover(Finger& finger, const Handlers& under);

  std::vector<Finger> _fingers;
};

}  // namespace platform
