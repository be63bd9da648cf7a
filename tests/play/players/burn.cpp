/*
 * Plays the burn chapter. In each stage a turn tries the possible moves in a fixed order and ends
 * at the first that succeeds, so one chain of moves serves the whole stage without remembering how
 * far the child has come. The row at the end is entered during static initialisation, before a
 * test asks for it.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/play/players/chapters.h"

namespace tests {
namespace {

// Once on the dotted line the scissors only cut, towards the elbow.
bool CutSleeve(Player& child) {
  const auto scissors = child.First("Stage_1/Scissors");
  if (!scissors) return false;
  // Within 0.5 of y = 0 counts as on the line: at 0.3 the scissors are swiped 2.8 to the left, at
  // -1.2 they are first dragged to the line.
  const bool isOnTheLine = std::abs(scissors->position.y) < 0.5f;
  return isOnTheLine ? child.Swipe("Stage_1/Scissors", {-2.8f, 0}) : child.DragOnto("Stage_1/Scissors", "Cut/Image");
}

// Round and round, anticlockwise, about the lever's foot.
bool TurnColdTap(Player& child) {
  // A slip ends the turn only if the hot tap could be pressed; otherwise the cold one is turned as
  // usual.
  if (child.Slips(0.2f) && child.Tap("Faucet/Hot")) return true;
  const auto foot = child.First("Faucet/ColdRoot");
  if (!foot || !child.Grab("ColdRoot/Cold")) return false;
  constexpr float kRadius = 1.3f;
  constexpr int kSteps = 24;
  const int turns = child.Slips(0.4f) ? 1 : 3;
  for (int step = 1; step <= turns * kSteps; ++step) {
    // Steps of 15 degrees, starting just past the top: step 1 lies at 105 degrees, and step 24 is
    // back at the top. Three turns make 72 moves without lifting the finger.
    const float angle = std::numbers::pi_v<float> * (0.5f + 2 * static_cast<float>(step) / kSteps);
    child.MoveTo(Vec2{foot->position.x + kRadius * std::cos(angle), foot->position.y + kRadius * std::sin(angle)});
  }
  child.Release();
  return true;
}

bool TakeOffJewellery(Player& child) {
  // A muddled child tries the ring on the bracelet's line. The bracelet has its turn only when the
  // ring cannot be dragged.
  const bool isMuddled = child.Slips(0.3f);
  return child.DragOnto("Stage_1/Ring", isMuddled ? "BraceletLine" : "RingLine") ||
         child.DragOnto("Stage_1/Bracelet", "BraceletLine");
}

bool CoverBurn(Player& child) { return child.ChooseSticker("burn_quiz_gauze", "Blisters/1"); }

bool TreatBurn(Player& child) {
  return CutSleeve(child) || child.Tap("Stage_1/0") || TurnColdTap(child) ||
         child.Rub("ShowerHead", "CharHand/Hand", {2.4f, 0.4f}, "ShowerCollider") || TakeOffJewellery(child) ||
         child.Hold("CharHand/Hand", 5.5f) || CoverBurn(child);
}

bool MakeIceBag(Player& child) {
  const char* target = child.Slips(0.3f) ? "Panel/IceBag" : "Panel/Bag";
  return child.DragOnto("Ice_*", target) || child.DragOnto("Stage_2/Cup", "Panel/Bag");
}

bool TendLeg(Player& child) {
  return MakeIceBag(child) || child.DragOnto("Stage_2/Bag", "BagDot") || child.DragOnto("Stage_2/Bandage", "Leg") ||
         child.Swipe("Bandage/*/Touch", {0, -1.4f}) || child.DragOnto("Stage_2/Cushion_0", "Cushion/0") ||
         child.DragOnto("Stage_2/Cushion_1", "Cushion/1");
}

// A child in danger goes onto a bean bag that nobody sits on.
bool Rescue(Player& child) {
  if (!child.CanTouch("Char/*")) return false;
  const std::vector<ObjectReport> friends = child.All("Char/*");
  for (const ObjectReport& bag : child.All("BeanBag/*")) {
    // Anyone closer than 0.7 to a bag's middle occupies it. The first free bag is used, and when
    // all are taken nothing is moved.
    const bool isTaken = std::ranges::any_of(
        friends, [&bag](const ObjectReport& other) { return Distance(other.position.XY(), bag.position.XY()) < 0.7f; });
    if (!isTaken) return child.DragOnto("Char/*", bag);
  }
  return false;
}

const bool kEntered =
    EnterChapter({"burn",
                  "11.Wardling_Burn",
                  "contents_burn_clear",
                  {"elon", "rou"},
                  {{"Burn_Stage_1", TreatBurn}, {"Burn_Stage_2", TendLeg}, {"Burn_Stage_4", Rescue}}});

}  // namespace
}  // namespace tests
