/*
 * Plays the food chapter: caring for a sick child, shooting germs, the toilet and a jumping game
 * at the market. Each turn judges afresh from what is on the screen or has been heard.
 */
#include <cmath>

#include "tests/play/players/chapters.h"

namespace tests {
namespace {

bool GiveDrink(Player& child) { return child.ChooseSticker("food_quiz_drink", "MouthCollider"); }

bool Care(Player& child) {
  constexpr float kStroke = 2.6f;
  return child.Swipe("Down/Touch", {0, -kStroke}) || child.Swipe("Right/Touch", {kStroke, 0}) ||
         child.Swipe("Up/Touch", {0, kStroke}) || child.Rub("Panel/HotPack", "Popup/Panel", {3, 1.2f}) ||
         child.DragOnto("Stage_1/HotPack", "DotLine") || GiveDrink(child);
}

bool Shoot(Player& child) {
  constexpr float kWellInSight = 5.6f;
  if (child.Sees("HandGuide/Hand") && child.Tap("TutorialMonster")) return true;
  // Once this has been heard, the turn goes to the king and the germs are no longer looked at.
  if (child.Heard("poison_7_boss")) {
    child.TapAt({"King", {0, 1.6f}});
    return true;
  }
  for (const ObjectReport& germ : child.All("Monster/*/Germ_*")) {
    // Germs already hit, or more than 5.6 to either side of the middle, are passed over. The wait
    // after a shot lets its result show before the next aim.
    if (germ.animation == "hit" || std::abs(germ.position.x) > kWellInSight) continue;
    child.TapAt(germ);
    child.Wait(0.9f);
    return true;
  }
  return false;
}

bool Toilet(Player& child) { return child.Hold("Stage_3/Char", 2.5f) || child.Tap("Handle"); }

// It jumps for fresh food above and over spoiled food below, just before either arrives.
bool Market(Player& child) {
  if (child.Sees("HandGuide/Hand") && child.Tap("Char/*")) return true;
  for (const ObjectReport& food : child.All("Obstacle/*")) {
    const bool isNear = food.position.x > -3.2f && food.position.x < -2.4f;
    const bool isAbove = food.position.y > 0;
    // Both sides equal means a jump: fresh food above (true, true) or spoiled food below (false,
    // false). Spoiled food above and fresh food below are left alone.
    if (isNear && isAbove == Shows(food, "food_good")) return child.Tap("TargetArea");
  }
  return false;
}

const bool kEntered = EnterChapter(
    {"food",
     "10.Wardling_Food",
     "contents_foodpois_clear",
     {"jackjack", "tom"},
     {{"Food_Stage_1", Care}, {"Food_Stage_2", Shoot}, {"Food_Stage_3", Toilet}, {"Food_Stage_5", Market}}});

}  // namespace
}  // namespace tests
