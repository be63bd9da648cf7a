/*
 * Polls the mouse or the touches each frame and gives one press at a time to the first fitting
 * target under the pointer. OnFrame leads through StepMouse or StepTouches to Press, Drag and
 * InputRelease, which share _inputTarget and _targetFingerID. TargetAt goes by list order alone,
 * so the list has to stay sorted with the preferred targets in front. A mouse press carries
 * kNoFinger, so only touches are tracked by id.
 */
#include "module/input/input_manager.h"

#include <algorithm>

#include "module/input/util.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/widgets.h"

namespace Tarvo::Module::Input {
namespace {

namespace Device = platform::Input;

constexpr float kSmallestDrag = 1e-5f;  // world units

const Touch* TouchOf(int fingerId) {
  for (const Touch& touch : Device::Touches()) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

/// The centre of the box, then a grid over it from the middle outwards.
std::vector<Vec2> ProbePoints(const Rect& box) {
  constexpr int kReach = 4;
  // Nine cells a side keep the points inside the box: one 90 pixels wide gets cells of 10 and
  // points up to 40 from the centre, 5 short of the edge.
  const Vec2 cell = box.Size() / (2 * kReach + 1);
  std::vector<Vec2> steps;
  for (int y = -kReach; y <= kReach; ++y) {
    for (int x = -kReach; x <= kReach; ++x) steps.emplace_back(x, y);
  }
  std::stable_sort(steps.begin(), steps.end(), [](Vec2 a, Vec2 b) { return Dot(a, a) < Dot(b, b); });
  for (Vec2& step : steps) step = box.Center() + cell * step;
  return steps;
}

}  // namespace

void InputManager::Add(Ref<UserInput> target) {
  // A target already listed keeps its place, and no new sort takes place.
  if (std::find(_inputTargetList.begin(), _inputTargetList.end(), target) != _inputTargetList.end()) return;
  _inputTargetList.push_back(std::move(target));
  Sort([](const UserInput& a, const UserInput& b) { return a.GetZOrder() > b.GetZOrder(); });
}

void InputManager::Remove(Ref<UserInput> target) {
  std::erase(_inputTargetList, target);
  // Ends the press without onRelease. The finger id stays until that finger lifts, so no other
  // finger can start a press before then.
  if (_inputTarget == target) _inputTarget = nullptr;
}

void InputManager::Sort(const std::function<bool(const UserInput&, const UserInput&)>& comesFirst) {
  // The comparison dereferences both targets, so dead ones have to go first.
  DropDeadTargets();
  std::stable_sort(_inputTargetList.begin(), _inputTargetList.end(),
                   [&](const Ref<UserInput>& a, const Ref<UserInput>& b) { return comesFirst(*a, *b); });
}

void InputManager::InputRelease() {
  // A release listener may call this again; the flag keeps onRelease from running twice for one
  // press.
  if (_releasing) return;
  if (const Ref<UserInput> target = _inputTarget) {
    const auto collider = target->TouchCollider();
    target->_isClicked = false;
    target->_isEnter = collider && collider->Contains(GetInputWorldPosition2d());
    _releasing = true;
    target->onRelease(target);
    _releasing = false;
    // A listener may have destroyed the target or handed the press to another with SetTarget, so
    // both are looked at afresh.
    if (target) target->_isEnter = false;
    if (_inputTarget) _inputTarget->_isEnter = false;
  }
  _inputTarget = nullptr;
  // Cleared last, because GetInputWorldPosition2d above finds the touch by this id.
  _targetFingerID = kNoFinger;
}

InputManager::State InputManager::GetState() const {
  if (Device::UsesMouse()) return State::Mouse;
  return Device::Touches().empty() ? State::None : State::Touch;
}

Vec3 InputManager::GetInputWorldPosition() {
  if (Device::UsesMouse()) return ToWorldPoint(Device::MousePosition());
  if (const Touch* touch = TouchOf(_targetFingerID)) return ToWorldPoint(touch->position);
  Log::Warning("Touch Input 상태가 아닌데 터치좌표 호출함수가 실행되었음. return Vector3.zero");
  return {};
}

Ref<Camera> InputManager::MainCamera() {
  if (!_mainCamera) _mainCamera = Camera::Main();
  return _mainCamera;
}

std::optional<Rect> InputManager::PressableBox(const UserInput& target) {
  const auto camera = MainCamera();
  const auto collider = target.TouchCollider();
  if (Pause || !camera || !collider) return std::nullopt;
  const Rect world = collider->GetBounds().XY();
  const Rect whole{camera->WorldToScreen(world.min), camera->WorldToScreen(world.max)};
  if (!whole.Overlaps(camera->PixelRect())) return std::nullopt;
  const Rect box = whole.Intersection(camera->PixelRect());
  for (const Vec2 point : ProbePoints(box)) {
    if (TargetAt(camera->ScreenToWorld(point)) != &target || Widgets::IsOver(point)) continue;
    // The distance to the nearer edge on each axis, so that the point is the centre of the result.
    // In a box from 0 to 90, a point at 25 gives 0 to 50.
    const Vec2 reach{std::min(point.x - box.min.x, box.max.x - point.x),
                     std::min(point.y - box.min.y, box.max.y - point.y)};
    return Rect::Around(point, reach * 2);
  }
  return std::nullopt;
}

void InputManager::OnFrame() {
  if (Pause) return InputRelease();
  if (Device::UsesMouse()) {
    StepMouse();
  } else {
    StepTouches();
  }
  if (Device::BackWentDown()) InputRelease();
}

void InputManager::OnAppPause(bool paused) {
  if (paused) InputRelease();
}

void InputManager::StepMouse() {
  if (Device::MouseWentDown()) {
    Press(Device::MousePosition(), Util::IsMouseOverUI(), kNoFinger);
  } else if (Device::MouseIsDown()) {
    Drag(Device::MousePosition());
  } else if (Device::MouseWentUp()) {
    InputRelease();
  }
}

void InputManager::StepTouches() {
  // A tracked finger can be missing from the list without its end having been seen; the press
  // would otherwise never finish.
  if (_targetFingerID != kNoFinger && !TouchOf(_targetFingerID)) InputRelease();
  const std::vector<Touch> touches = Device::Touches();
  for (int index = 0; const Touch& touch : touches) {
    if (touch.phase == Touch::Phase::Began && _targetFingerID == kNoFinger) {
      // Util takes the place in the touch list, not the finger id, hence the running index.
      Press(touch.position, Util::IsTouchOverUI(index), touch.fingerId);
    } else if (touch.fingerId == _targetFingerID) {
      if (touch.phase == Touch::Phase::Moved) Drag(touch.position);
      // Tested after the drag and apart from it, so a finger that ends its touch releases the
      // target in the same frame.
      if (touch.IsOver()) InputRelease();
    }
    ++index;
  }
}

void InputManager::Press(Vec2 screen, bool overWidget, int fingerId) {
  if (!MainCamera()) return;
  const Vec2 point = ToWorldPoint(screen);
  // A press on a widget is only announced. It stores no target and no finger, so it can't drag
  // anything underneath.
  if (overWidget) return OnTouchStartEvent(ETouchType::UI, point);
  DropDeadTargets();
  const Ref<UserInput> target = TargetAt(point);
  if (!target) return OnTouchStartEvent(ETouchType::None, point);
  _inputTarget = target;
  _targetFingerID = fingerId;
  _prevInputPosition = point;
  // Keeps the grip, so the target doesn't jump to the pointer: a target at x 5 pressed at 4.5 has
  // offset 0.5, and dragging to 6 moves it to 6.5.
  _targetOffset = target->Position() - point;
  target->_isClicked = true;
  if (Device::UsesMouse()) target->_isEnter = true;
  target->onPress(target);
  OnTouchStartEvent(ETouchType::UserInput, point);
}

void InputManager::Drag(Vec2 screen) {
  const Ref<UserInput> target = _inputTarget;
  if (!target || !target->Interactable() || !target->useDrag || !MainCamera()) return;
  const Vec2 point = ToWorldPoint(screen);
  // The previous position stays as it was here, so very slow movement adds up until it counts.
  if (Distance(point, _prevInputPosition) < kSmallestDrag) return;
  _prevInputPosition = point;
  target->Move(_targetOffset + point);
  target->onDrag(target);
}

Ref<UserInput> InputManager::TargetAt(Vec2 world) const {
  for (const Ref<UserInput>& target : _inputTargetList) {
    if (!target || !(target->useClick || target->useDrag) || !target->Interactable()) continue;
    if (const auto collider = target->TouchCollider(); collider && collider->Contains(world)) return target;
  }
  return nullptr;
}

void InputManager::DropDeadTargets() {
  // A target dropped here gets no presses until it is added again.
  std::erase_if(_inputTargetList, [](const Ref<UserInput>& target) { return !target || !target->TouchCollider(); });
}

Vec2 InputManager::ToWorldPoint(Vec2 screen) { return MainCamera() ? _mainCamera->ScreenToWorld(screen) : Vec2{}; }

}  // namespace Tarvo::Module::Input
