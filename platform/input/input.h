// The pointer and the keys as they stand in this frame. Positions are screen pixels from the bottom left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

  int fingerId = 0;
  Phase phase = Phase::Began;
  Vec2 position;

  bool IsOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

namespace Input {

// Whether the mouse, rather than the touch screen, was used last. The other device then reads as idle.
bool UsesMouse();

Vec2 MousePosition();
bool MouseWentDown();
bool MouseIsDown();  // also in the frame in which it went down
bool MouseWentUp();
bool SecondaryButtonIsDown();
float WheelTurn();  // notches, away from the user

// In the order in which they landed. One that has ended is still listed in that frame.
const std::vector<Touch>& Touches();

// For code that does not care which device it is: the touches, or the mouse as finger 0 while its button is down.
const std::vector<Touch>& Pointers();

// While it is off, a finger that lands beside another is ignored until it is lifted.
void SetMultiTouch(bool enabled);

bool BackWentDown();
bool BackWentUp();

const std::string& TypedText();  // UTF-8; '\b' is a backspace and '\n' the return key

}  // namespace Input

// Where the window and the driver put what happened. Changes that one frame cannot show, such as a press and its
// release, are spread over the following frames.
namespace InputFeed {

void MouseMove(Vec2 position);
void MouseButton(bool down, Vec2 position);
void SecondaryButton(bool down);
void Wheel(float notches);
void FingerDown(int fingerId, Vec2 position);
void FingerMove(int fingerId, Vec2 position);
void FingerUp(int fingerId);
void CancelPointers();  // the window lost the focus or the game was paused
void BackKey(bool down);
void Type(std::string_view text);

void BeginFrame();  // only the engine calls it

}  // namespace InputFeed
}  // namespace platform
