/*
 * Moves the content inside its viewport by drag, glide, wheel or a set position, all through
 * MoveContentBy, which keeps to the enabled axes and, unless endless, to the range from Travel.
 * OnLateFrame then compares the content's anchored position with the last frame's. That difference
 * teaches the glide its speed during a drag and decides whether listeners are told, so they hear
 * at most once a frame.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/widgets.h"

namespace platform {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kSlowestGlide = 5;    // canvas pixels a second
constexpr float kSpeedTracking = 15;  // how quickly the glide's speed follows the finger's, per second
constexpr float kWheelStep = 80;      // canvas pixels a notch

}  // namespace

// The local positions at which the content covers the viewport. Smaller content rests at the top left.
Rect ScrollView::Travel() const {
  const Rect view = Viewport()->LocalRect();
  const Rect content = Content()->LocalRect();
  const Vec2 low = view.max - content.max;
  const Vec2 high = view.min - content.min;
  // With a view from 0 to 100 and content from 0 to 300, x runs from -200 to 0. Content 60 wide
  // gives low 40 and high 0, and the min makes both ends 0, its left edge on the view's. On y the
  // max picks `low` instead, which lines up the tops.
  return {{std::min(low.x, high.x), low.y}, {high.x, std::max(low.y, high.y)}};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect travel = Travel();
  const Vec3 at = _content->LocalPosition();
  // x is 0 at the left end of the content and 1 at the right; y is 1 at the top and 0 at the
  // bottom.
  return {InverseLerp(travel.max.x, travel.min.x, at.x), 1 - InverseLerp(travel.min.y, travel.max.y, at.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  // Travel reads the rectangles, so the layout must be up to date before the target is worked out.
  Viewport()->RebuildLayout();
  const Rect travel = Travel();
  _velocity = {};
  MoveContentBy(travel.max - travel.Size() * position - _content->LocalPosition().XY());
}

bool ScrollView::TakesDrag(Vec2 direction) const {
  return std::abs(direction.x) > std::abs(direction.y) ? _horizontal : _vertical;
}

void ScrollView::OnBeginDrag(const PointerEvent& eventData) {
  _dragging = true;
  // Starts from the press, not the present position, so the first OnDrag also makes up the
  // distance covered before the drag was recognised.
  _finger = Viewport()->ScreenToLocal(eventData.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& eventData) {
  // Measured in the viewport's space, which stays put while the content moves.
  const Vec2 before = std::exchange(_finger, Viewport()->ScreenToLocal(eventData.position));
  MoveContentBy(_finger - before);
}

void ScrollView::MoveContentBy(Vec2 offset) {
  Vec3 at = _content->LocalPosition();
  const Rect travel = Travel();
  if (_horizontal) at.x = _endless ? at.x + offset.x : Clamp(at.x + offset.x, travel.min.x, travel.max.x);
  if (_vertical) at.y = _endless ? at.y + offset.y : Clamp(at.y + offset.y, travel.min.y, travel.max.y);
  _content->SetLocalPosition(at);
}

void ScrollView::OnEnable() {
  _dragging = false;
  _velocity = {};
  // Movement made while disabled is thus neither reported nor taken for speed.
  _lastPosition = Content()->AnchoredPosition();
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  if (!_dragging) {
    // The power makes the slowing independent of the frame rate: a whole second leaves 0.1 of the
    // speed, whether in one step or sixty.
    _velocity = _velocity.Length() < kSlowestGlide ? Vec2() : _velocity * std::pow(kSpeedLeftAfterASecond, seconds);
    MoveContentBy(_velocity * seconds);
    FollowWheel();
  }
  const Vec2 position = Content()->AnchoredPosition();
  const Vec2 moved = position - std::exchange(_lastPosition, position);
  if (_dragging && _inertia && seconds > 0) {
    // At 60 frames a second the speed moves a quarter of the way to the finger's each frame; from
    // 1/15 of a second upwards it takes the finger's outright.
    _velocity = Lerp(_velocity, moved / seconds, Clamp01(seconds * kSpeedTracking));
  }
  if (moved != Vec2()) onValueChanged(NormalizedPosition());
}

void ScrollView::FollowWheel() {
  if (Input::WheelTurn() == 0) return;
  const Ref<Object> under = Widgets::At(Input::MousePosition());
  // The wheel moves this view only when the graphic under the mouse belongs to its part of the
  // tree.
  if (under && under->IsUnder(*this)) MoveContentBy({0, -Input::WheelTurn() * kWheelStep});
}

void ScrollView::Describe(Fields& fields) {
  fields("content", _content);
  fields("horizontal", _horizontal);
  fields("vertical", _vertical);
  fields("endless", _endless);
  fields("inertia", _inertia);
}

}  // namespace platform
