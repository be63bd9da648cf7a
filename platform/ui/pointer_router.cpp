/*
 * Follows each finger from press to lift and sends the matching hooks to the handlers beneath it.
 * Route first moves or lifts the fingers it knows, then presses the new ones. A Finger remembers
 * who was entered, who got down and who may still take a drag. BeginDrag turns a press into a drag
 * by emptying those lists, after which moves go only to the handler that took it.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>
#include <utility>

#include "platform/core/screen.h"
#include "platform/ui/widgets.h"

namespace platform {
namespace {

using Handlers = PointerRouter::Handlers;
using Hook = void (PointerHandler::*)(const PointerEvent&);

constexpr float kDragThreshold = 12.f / 720;  // of the screen's height

bool Holds(const Handlers& handlers, const Ref<PointerHandler>& handler) {
  return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
}

void Send(const Ref<PointerHandler>& handler, Hook hook, const PointerEvent& event) {
  // The check for null lets Lift pass `dragged` even when there was no drag.
  if (handler) Guarded([&] { (*handler.*hook)(event); });
}

// Those on the same object as the first.
Handlers Nearest(const Handlers& handlers) {
  Handlers nearest = handlers;
  // Compares with the untouched `handlers`, as erase_if shifts the elements of `nearest` while it
  // runs. An empty list never reaches handlers[0].
  std::erase_if(nearest, [&](const auto& handler) { return &handler->GetObject() != &handlers[0]->GetObject(); });
  return nearest;
}

}  // namespace

Handlers PointerRouter::HandlersAt(Vec2 screen) {
  Handlers handlers;
  for (Ref<Object> object = Widgets::At(screen); object; object = object->Parent()) {
    for (const Ref<PointerHandler>& handler : object->GetAll<PointerHandler>()) {
      if (handler->IsRunning() && !handler->IsDoomed()) handlers.push_back(handler);
    }
  }
  return handlers;
}

void PointerRouter::Route(const std::vector<Touch>& touches) {
  std::vector<Finger> known = std::exchange(_fingers, {});
  for (Finger& finger : known) {
    const auto touch = std::find_if(touches.begin(), touches.end(), [&](const Touch& candidate) {
      // A touch that begins with a known id is a new press. The old finger then finds no touch and
      // is cancelled here, and the loop further down starts a fresh one.
      return candidate.fingerId == finger.event.fingerId && candidate.phase != Touch::Phase::Began;
    });
    if (touch == touches.end() || touch->phase == Touch::Phase::Cancelled) {
      Lift(finger, true);
      continue;
    }
    Move(finger, touch->position);
    if (touch->IsOver()) {
      Lift(finger, false);
    } else {
      _fingers.push_back(std::move(finger));
    }
  }
  for (const Touch& touch : touches) {
    if (touch.phase != Touch::Phase::Began) continue;
    _fingers.push_back({.event = {touch.fingerId, touch.position, touch.position}});
    Press(_fingers.back());
  }
}

void PointerRouter::Press(Finger& finger) {
  finger.mayDrag = HandlersAt(finger.event.position);
  // Down goes to the nearest object's handlers only, while enter goes to all the handlers above it
  // too, and any of them may later take a drag.
  finger.pressed = Nearest(finger.mayDrag);
  Hover(finger, finger.mayDrag);
  for (const auto& handler : finger.pressed) Send(handler, &PointerHandler::OnPointerDown, finger.event);
}

void PointerRouter::Move(Finger& finger, Vec2 position) {
  const bool moved = std::exchange(finger.event.position, position) != position;
  // On a screen 1080 pixels high the finger must be 1080 * 12 / 720 = 18 pixels from where it was
  // pressed.
  if (Distance(position, finger.event.pressPosition) >= kDragThreshold * Screen::Size().y) BeginDrag(finger);
  if (finger.dragged) {
    if (moved) Send(finger.dragged, &PointerHandler::OnDrag, finger.event);
    return;
  }
  // A button shrinks while it is pressed, which must not take it from under a resting finger.
  Handlers under = moved ? HandlersAt(position) : finger.entered;
  // The list kept from an earlier frame may hold handlers that have since gone or stopped running.
  std::erase_if(under, [](const auto& handler) { return !handler || !handler->IsRunning(); });
  Hover(finger, under);
}

void PointerRouter::BeginDrag(Finger& finger) {
  // Taking the list away makes this choice happen once, with the direction at the moment the
  // threshold is passed. If nobody takes the drag, the finger stays a press and can still click.
  for (const auto& handler : std::exchange(finger.mayDrag, {})) {
    if (!handler || !handler->TakesDrag(finger.event.position - finger.event.pressPosition)) continue;
    Hover(finger, {});
    // With `pressed` emptied, the later Lift sends neither a second up nor a click.
    for (const auto& pressed : std::exchange(finger.pressed, {})) {
      Send(pressed, &PointerHandler::OnPointerUp, finger.event);
    }
    finger.dragged = handler;
    Send(handler, &PointerHandler::OnBeginDrag, finger.event);
    return;
  }
}

void PointerRouter::Lift(Finger& finger, bool cancelled) {
  // Emptying `entered` first makes the test before each click fail, so a cancelled press still
  // gets its up but no click.
  if (cancelled) Hover(finger, {});
  for (const auto& handler : finger.pressed) Send(handler, &PointerHandler::OnPointerUp, finger.event);
  // A second loop, so that every pressed handler has had its up before any gets a click. One that
  // the finger has left gets no click.
  for (const auto& handler : finger.pressed) {
    if (Holds(finger.entered, handler)) Send(handler, &PointerHandler::OnPointerClick, finger.event);
  }
  Send(finger.dragged, &PointerHandler::OnEndDrag, finger.event);
  Hover(finger, {});
}

void PointerRouter::Hover(Finger& finger, const Handlers& under) {
  const Handlers before = std::exchange(finger.entered, under);
  // Exits go out before enters, and a handler in both lists hears nothing.
  for (const auto& handler : before) {
    if (!Holds(under, handler)) Send(handler, &PointerHandler::OnPointerExit, finger.event);
  }
  for (const auto& handler : under) {
    if (!Holds(before, handler)) Send(handler, &PointerHandler::OnPointerEnter, finger.event);
  }
}

}  // namespace platform
