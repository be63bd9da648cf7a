/*
 * Plays three stages of one chapter by trying moves in a fixed order each turn. The first move
 * whose object takes a press ends the turn, so the order in each chain decides which goes first
 * when several are possible. No progress is kept between turns: each one reads the screen afresh.
 */
#include "tests/play/players/chapters.h"

namespace tests {
namespace {

constexpr Vec2 kZipperOpen{0, -2.2f};

bool Rescue(Player& child) {
  return child.Tap("Char/*") || child.Tap("Power") || child.DragOnto("Slider", Place(kZipperOpen)) ||
         child.DragOnto("Pad", "DotLine") || child.Tap("Heart");
}

// The dry stick, unless a clumsy child tries something else first.
bool ChooseStick(Player& child) {
  for (const ObjectReport& item : child.All("Items/*/Image")) {
    const bool isStick = Shows(item, "shock_quiz_2");
    const std::string slot = item.path.substr(0, item.path.rfind('/'));
    // A wrong item that was pressed ends the turn too, and the stick waits for a later one.
    if ((isStick || child.Slips(0.3f)) && child.Trace(slot, {Place("Ruwa", {0, 1.5f})})) return true;
  }
  return false;
}

// A dried puddle shrinks to nothing.
bool MopUp(Player& child) {
  for (const ObjectReport& puddle : child.All("Panel/Water/*")) {
    if (puddle.scale.x > 0.1f && child.Rub("Mop", puddle, {1.2f, 0.6f})) return true;
  }
  return false;
}

bool WetRoom(Player& child) {
  return child.DragOnto("Key", "KeyHole") || child.Tap("Switch/*") ||
         child.DragOnto("Right/Ring", Place("Right/RingDest", {0, -0.3f})) ||
         child.DragOnto("Left/Ring", Place("Left/RingDest", {0, -0.3f})) || ChooseStick(child) || MopUp(child);
}

bool Sockets(Player& child) {
  constexpr float kSecondsToNotice = 0.5f;
  if (!child.CanTouch("Charters/*")) return false;
  // The socket may be gone after this wait; Tap looks again and then gives false.
  child.Wait(child.Slips(0.2f) ? 2.5f : kSecondsToNotice);
  return child.Tap("Charters/*");
}

const bool kEntered =
    EnterChapter({"shock",
                  "12.Wardling_Shock",
                  "contents_shock_clear",
                  {"elon", "jackjack"},
                  {{"Shock_Stage_1", Rescue}, {"Shock_Stage_2", WetRoom}, {"Shock_Stage_4", Sockets}}});

}  // namespace
}  // namespace tests
