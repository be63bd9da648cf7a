#include <algorithm>
#include <array>
#include <cmath>

#include "tests/play/players/chapters.h"

namespace tests {
namespace {

bool FirstAid(Player& child) {
  return child.DragOnto("Stage_1/Mug", "Char/*/Collider") || child.DragOnto("Stage_1/KerChief", "Char/*/Collider") ||
         child.DragOnto("Stage_1/IcePack", "DotLine");
}

// It sweeps the magnifier over every block in turn, until the tooth turns up.
bool Search(Player& child) {
  for (const ObjectReport& block : child.All("Objects/*")) {
    if (!child.Rub("Magnifier/Input", block, {0.5f, 0.3f})) return false;
  }
  return true;
}

bool ChooseCup(Player& child) { return child.ChooseSticker("teeth_quiz_2", "DirtyTooth"); }

bool SaveTooth(Player& child) {
  return Search(child) || ChooseCup(child) || child.Rub("Stage_2/Cup", "Stage_2/Cup", {2.4f, 0}) ||
         child.DragOnto("Stage_2/Milk", "Bottle") || child.DragOnto("Stage_2/Tooth", "Bottle");
}

// Up over the tutorial's bird; then it keeps the hero at the height farthest from what comes.
bool Fly(Player& child) {
  if (child.Sees("HandGuide/Hand")) return child.Swipe("Stage_3/Hero", {0, 2.6f});
  const auto hero = child.First("Stage_3/Hero");
  if (!hero || !child.CanTouch("Stage_3/Hero")) {
    child.Release();
    return false;
  }
  constexpr std::array kHeights{-0.3f, -1.3f, -2.4f};  // the highest that the hero may go at every shape, and lower
  float best = hero->position.y;
  float bestClearance = -1;
  for (const float height : kHeights) {
    float clearance = 10;
    for (const ObjectReport& thing : child.All("Obstacle/*")) {
      if (thing.position.x < hero->position.x - 1 || thing.position.x > hero->position.x + 6) continue;
      const bool isGround = thing.position.y < -4;
      const float gap = isGround ? height - -1.2f : std::abs(height + 1.2f - thing.position.y);
      clearance = std::min(clearance, isGround && gap < 0 ? 0 : gap);
    }
    if (clearance > bestClearance + 0.2f) {
      bestClearance = clearance;
      best = height;
    }
  }
  if (!child.IsHolding() && !child.Grab("Stage_3/Hero")) return false;
  child.Bring("Stage_3/Hero", Vec2{hero->position.x, best});
  child.Wait(child.Slips(0.1f) ? 0.6f : 0.15f);
  return true;
}

// The bubble that shows the child sitting, feet first.
bool ChooseSafeWay(Player& child) {
  return child.ChooseBubble([](const ObjectReport& picture) { return Shows(picture, "_0"); });
}

// Taps each child that still wears its warning sign, sometimes a little late.
bool WatchTheSlide(Player& child) {
  constexpr float kWellDown = 1.5f;  // clear of the back button in the corner
  for (const ObjectReport& slider : child.All("CharRoot/*")) {
    if (slider.position.y > kWellDown || !child.CanTouch(slider.path)) continue;
    if (child.Slips(0.2f)) child.Wait(0.8f);
    return child.Tap(slider.path);
  }
  return false;
}

const bool kEntered = EnterChapter({"teeth",
                                    "7.Wardling_Teeth",
                                    "contents_dental_clear",
                                    {"bell", "rou"},
                                    {{"Teeth_Stage_1", FirstAid},
                                     {"Teeth_Stage_2", SaveTooth},
                                     {"Teeth_Stage_3", Fly},
                                     {"Teeth_Stage_5", ChooseSafeWay},
                                     {"Teeth_Stage_6", WatchTheSlide}}});

}  // namespace
}  // namespace tests
