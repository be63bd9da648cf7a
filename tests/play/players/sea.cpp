#include "tests/play/players/chapters.h"

namespace tests {
namespace {

bool IsFloating(const ObjectReport& fish) {
  return fish.animation && (fish.animation->ends_with("/idle_02") || fish.animation->ends_with("/in"));
}

// The net goes over a jellyfish that is up; the boss too, before it can sting.
bool CatchJellyfish(Player& child) {
  constexpr Vec2 kBody{0, 0.6f};
  if (child.Sees("Tutorial_Fish") && child.DragOnto("Mabu/UserInput", {"Tutorial_Fish", kBody})) return true;
  for (const ObjectReport& fish : child.All("Sea_Front/Fish_*")) {
    if (IsFloating(fish) && child.DragOnto("Mabu/UserInput", {fish.path, kBody})) return true;
  }
  return false;
}

bool Rescue(Player& child) {
  return child.Tap("Crab/Crab_*") || child.DragOnto("Scissors", "Seaweed/Weed_*", 0, "Scissors/Collider") ||
         child.Tap("Moveable/Char/*") || child.DragOnto("Blanket", {"Moveable/Char/*", {0, 0.55f}});
}

// Each child who has no ring yet gets one.
bool WarmUp(Player& child) {
  constexpr float kInSight = -1.8f;
  for (const ObjectReport& bubble : child.All("BubbleRoot/*")) {
    if (bubble.position.y > kInSight && child.Tap(bubble.path)) return true;
  }
  // The first ring goes to tom: once one has sparkled into place, the next is pinky's.
  const char* wearer = child.Heard("drowning_5_tube_particle") ? "Chars/pinky" : "Chars/tom";
  for (const ObjectReport& item : child.All("StickerBar/Items/*")) {
    if (child.Trace(item.path, {{wearer, {0, 1.6f}}})) return true;
  }
  return false;
}

// Quick taps anywhere swim faster; a dawdling child taps slowly.
bool Race(Player& child) {
  if (!child.Tap("BG/Fix")) return false;
  child.Wait(child.Slips(0.3f) ? 0.6f : 0.1f);
  return true;
}

const bool kEntered = EnterChapter(
    {"sea",
     "6.Wardling_Sea",
     "contents_drown_clear",
     {"pinky", "tom"},
     {{"Sea_Stage_1", CatchJellyfish}, {"Sea_Stage_2", Rescue}, {"Sea_Stage_4", WarmUp}, {"Sea_Stage_5", Race}}});

}  // namespace
}  // namespace tests
