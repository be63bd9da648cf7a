/*
 * Plays the fire chapter: a room with flames to spray, a run between obstacles and a duel. The run
 * differs from the other stages in that the finger stays down from one turn to the next.
 */
#include <array>
#include <cmath>

#include "tests/play/players/chapters.h"

namespace tests {
namespace {

// Sprays whichever flame is still burning, a little at a time, low, near its foot.
bool Spray(Player& child) {
  for (const ObjectReport& flame : child.All("Others/Fire_*")) {
    // A flame shrunk to 0.05 or less counts as out, and the next one is sprayed.
    if (flame.scale.x > 0.05f)
      return child.Rub("Nozzle", Place(flame.position.XY() + Vec2{0, 0.25f}), {1, 0.6f}, "Nozzle/Collider");
  }
  return false;
}

bool InTheRoom(Player& child) {
  return child.DragOnto("Handle/Pin", Vec2{3.2f, -0.7f}) || Spray(child) || child.DragOnto("Bottle", "Panel/Towel") ||
         child.DragOnto("Stage_1/Towel", "Char/*/TowelPos") || child.Choose("Bubble/1", "Bubble/0");
}

// Keeps to the lane whose next obstacle is furthest away; in the tutorial, leaves the middle lane.
bool Dodge(Player& child) {
  constexpr std::array kLanes{0.26f, -1.f, -2.22f};
  const auto runner = child.First("Stage_2/Char/*");
  if (!runner || !runner->touch) {
    // The finger may still be down from an earlier turn, so it is lifted once the runner cannot be
    // steered.
    child.Release();
    return false;
  }
  float goal = kLanes[1];
  if (child.Sees("Tutorial/Root")) {
    goal = 0.9f;
  } else {
    float farthest = -1;
    for (const float lane : kLanes) {
      float nearest = 100;
      for (const ObjectReport& obstacle : child.All("Obstacle/*")) {
        const float ahead = obstacle.position.x - runner->position.x;
        // An obstacle up to 0.8 behind the runner still blocks its lane.
        if (std::abs(obstacle.position.y - lane) < 0.3f && ahead > -0.8f) nearest = std::min(nearest, ahead);
      }
      // With nearest obstacles at 4, 100 (none) and 6, the middle lane wins. The margin of 0.01
      // keeps a tie with the earlier lane, so the goal does not flicker.
      if (nearest > farthest + 0.01f) farthest = nearest, goal = lane;
    }
  }
  if (!child.IsHolding() && !child.Grab(runner->path)) return false;
  child.Bring(runner->path, Vec2{runner->position.x, goal});
  child.Wait(0.1f);
  return true;
}

bool Duel(Player& child) {
  if (!child.Tap("Monster")) return false;
  child.Wait(child.Slips(0.3f) ? 1.5f : 0.3f);
  return true;
}

const bool kEntered = EnterChapter({"fire",
                                    "13.Wardling_Fire",
                                    "contents_fire_clear",
                                    {"bell", "tom"},
                                    {{"Fire_Stage_1", InTheRoom}, {"Fire_Stage_2", Dodge}, {"Fire_Stage_3", Duel}}});

}  // namespace
}  // namespace tests
