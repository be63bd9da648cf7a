/*
 * Turns events that come at any time into input that holds still for a frame. The feed queues
 * pointer and back-key changes; BeginFrame ages the pointers, then applies changes in order until
 * one would hide something this frame has yet to show. That one and all behind it wait, so a quick
 * tap is spread over frames and not lost. Typed text and wheel turns are gathered separately and
 * handed over whole, and the secondary button skips the queue.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>

#include "platform/core/service.h"

namespace platform {
namespace {

// The mouse is kept as a finger that exists while its button is down.
struct Change {
  enum class Kind { Down, Move, Up, Cancel, BackDown, BackUp };

  Kind kind;
  bool byMouse = false;
  int fingerId = 0;
  Vec2 position;
};

class InputState {
 public:
  void BeginFrame();
  // The device changes only when no pointer is left, and the mouse always has finger id 0, so in
  // mouse mode the first pointer is the only one.
  bool MouseIs(Touch::Phase phase) const { return usesMouse && !pointers.empty() && pointers[0].phase == phase; }

  std::deque<Change> queue;
  std::string queuedText, text;
  float queuedWheel = 0, wheel = 0;

  std::vector<Touch> pointers;
  Vec2 mousePosition;
  bool usesMouse = false;
  bool multiTouch = true;
  bool secondaryIsDown = false;
  bool backWentDown = false, backWentUp = false;

 private:
  bool Apply(const Change& change);
  bool ApplyToPointer(const Change& change);
  bool CancelPointers();
};

void InputState::BeginFrame() {
  // Touches that ended have been shown for a frame and go now. This must precede the reset below,
  // which would make them look held again.
  std::erase_if(pointers, [](const Touch& touch) { return touch.IsOver(); });
  // From here on, any phase but Stationary means that the pointer has already changed in this
  // frame.
  for (Touch& touch : pointers) touch.phase = Touch::Phase::Stationary;
  backWentDown = backWentUp = false;
  text = std::exchange(queuedText, {});
  wheel = std::exchange(queuedWheel, 0);
  while (!queue.empty() && Apply(queue.front())) queue.pop_front();
}

// False when the change must wait for the next frame, because it would hide one that this frame already shows.
bool InputState::Apply(const Change& change) {
  using Kind = Change::Kind;
  // Cancel and the back key come before the device test, because their byMouse is just the default
  // and would pass for a finger's.
  if (change.kind == Kind::Cancel) return CancelPointers();
  if (change.kind == Kind::BackDown || change.kind == Kind::BackUp) {
    // One back-key change a frame: a press and release queued together show in two frames.
    if (backWentDown || backWentUp) return false;
    (change.kind == Kind::BackDown ? backWentDown : backWentUp) = true;
    return true;
  }
  if (change.byMouse != usesMouse) {
    // A palm on the screen or a nudged mouse does not take a drag away from the other device.
    if (!pointers.empty()) return std::none_of(pointers.begin(), pointers.end(), std::mem_fn(&Touch::IsOver));
    // Reached only with no pointers. Otherwise the other device's change is dropped by the true
    // above, or waits a frame if a touch has just ended.
    usesMouse = change.byMouse;
  }
  if (!ApplyToPointer(change)) return false;
  // Set only once the change is accepted, so the position does not run ahead of the pointer.
  if (change.byMouse) mousePosition = change.position;
  return true;
}

// True means that the change is used up, even if it had no effect; false keeps it at the head of
// the queue.
bool InputState::ApplyToPointer(const Change& change) {
  const auto touch =
      std::find_if(pointers.begin(), pointers.end(), [&](const Touch& t) { return t.fingerId == change.fingerId; });
  if (touch == pointers.end()) {
    // A move or release without a pointer is used up here, such as the mouse moving with its
    // button up.
    if (change.kind != Change::Kind::Down) return true;
    // With multi-touch off, a second finger is ignored while the first is held, but waits if the
    // first ended in this frame.
    if (!multiTouch && !pointers.empty()) return !pointers[0].IsOver();
    pointers.push_back({change.fingerId, Touch::Phase::Began, change.position});
    return true;
  }
  // Began and the final phases each last a whole frame. Down, a real move and up queued together
  // show as Began, Moved and Ended in three frames.
  if (touch->phase == Touch::Phase::Began || touch->IsOver()) return false;
  if (change.kind == Change::Kind::Up) {
    // The last move gets its own frame, so that what is dragged arrives before it is dropped.
    if (touch->phase == Touch::Phase::Moved) return false;
    touch->phase = Touch::Phase::Ended;
  } else if (touch->position != change.position) {
    // Further moves in the same frame merge into this one, and the last position wins.
    touch->phase = Touch::Phase::Moved;
    touch->position = change.position;
  }
  return true;
}

bool InputState::CancelPointers() {
  const auto justBegan = [](const Touch& touch) { return touch.phase == Touch::Phase::Began; };
  // Waits a frame, so that a touch which has just begun is seen to begin before it is cancelled.
  if (std::any_of(pointers.begin(), pointers.end(), justBegan)) return false;
  for (Touch& touch : pointers) {
    if (!touch.IsOver()) touch.phase = Touch::Phase::Cancelled;
  }
  return true;
}

InputState& State() { return Service<InputState>(); }
void Queue(const Change& change) { State().queue.push_back(change); }

}  // namespace

bool Input::UsesMouse() { return State().usesMouse; }
Vec2 Input::MousePosition() { return State().mousePosition; }
bool Input::MouseWentDown() { return State().MouseIs(Touch::Phase::Began); }
// A cancelled press counts as a release too, so code that waits for the button to go up is not
// left waiting.
bool Input::MouseWentUp() { return State().MouseIs(Touch::Phase::Ended) || State().MouseIs(Touch::Phase::Cancelled); }
// The pointer stays listed during the frame of its release, so that frame has to be ruled out.
bool Input::MouseIsDown() { return UsesMouse() && !Pointers().empty() && !MouseWentUp(); }
bool Input::SecondaryButtonIsDown() { return State().secondaryIsDown; }
float Input::WheelTurn() { return State().wheel; }
const std::vector<Touch>& Input::Pointers() { return State().pointers; }
void Input::SetMultiTouch(bool enabled) { State().multiTouch = enabled; }
bool Input::BackWentDown() { return State().backWentDown; }
bool Input::BackWentUp() { return State().backWentUp; }
const std::string& Input::TypedText() { return State().text; }

const std::vector<Touch>& Input::Touches() {
  // Returned by reference, so the empty list has to outlive the call.
  static const std::vector<Touch> kNone;
  return UsesMouse() ? kNone : Pointers();
}

void InputFeed::MouseMove(Vec2 position) { Queue({Change::Kind::Move, true, 0, position}); }
// Takes effect at once, not at the next BeginFrame.
void InputFeed::SecondaryButton(bool down) { State().secondaryIsDown = down; }
void InputFeed::Wheel(float notches) { State().queuedWheel += notches; }
void InputFeed::FingerDown(int fingerId, Vec2 position) { Queue({Change::Kind::Down, false, fingerId, position}); }
void InputFeed::FingerMove(int fingerId, Vec2 position) { Queue({Change::Kind::Move, false, fingerId, position}); }
void InputFeed::FingerUp(int fingerId) { Queue({Change::Kind::Up, false, fingerId}); }
void InputFeed::CancelPointers() { Queue({Change::Kind::Cancel}); }
void InputFeed::BackKey(bool down) { Queue({down ? Change::Kind::BackDown : Change::Kind::BackUp}); }
void InputFeed::Type(std::string_view text) { State().queuedText += text; }
void InputFeed::BeginFrame() { State().BeginFrame(); }

void InputFeed::MouseButton(bool down, Vec2 position) {
  // A release does not move the pointer, so the move is queued first; a drag then ends where the
  // button came up.
  MouseMove(position);
  Queue({down ? Change::Kind::Down : Change::Kind::Up, true, 0, position});
}

}  // namespace platform
