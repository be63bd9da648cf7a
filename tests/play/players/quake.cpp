#include "tests/play/players/chapters.h"

namespace tests {
namespace {

// The thing that looks like the one in the bubble.
bool PackBag(Player& child) {
  const auto wanted = child.First("Char/Bubble/Item");
  if (!wanted) return false;
  for (const ObjectReport& item : child.All("BG/Item_*")) {
    if ((item.sprite == wanted->sprite || child.Slips(0.15f)) && child.DragOnto(item.path, "BagRoot/Bag")) return true;
  }
  return false;
}

bool ChooseTable(Player& child) {
  return child.ChooseBubble([](const ObjectReport& picture) { return Shows(picture, "quake_bubble_1"); });
}

bool PickShield(Player& child) {
  const char* shield = child.Sees("Char/pinky") ? "Items/2" : "Items/0";
  return child.Trace(child.Slips(0.5f) ? "Items/1" : shield, {{"BG/Char/*", {0, 2}}});
}

bool AtHome(Player& child) {
  return PackBag(child) || ChooseTable(child) || child.DragOnto("Shoes_0", "Panel/*_0/Image") ||
         child.DragOnto("Shoes_1", "Panel/*_1/Image") || PickShield(child);
}

// Points at the arrow after the nearest one, and after the last at the way out.
bool FollowArrows(Player& child) {
  const auto walker = child.First("Map/Char/*");
  if (!walker || !child.Sees("HandGuideAllSide")) return false;
  const std::vector<ObjectReport> arrows = child.All("Arrow_*");
  size_t nearest = 0;
  for (size_t i = 1; i < arrows.size(); ++i) {
    if (Distance(arrows[i].position, walker->position) < Distance(arrows[nearest].position, walker->position))
      nearest = i;
  }
  const Place next = nearest + 1 < arrows.size() ? Place(arrows[nearest + 1]) : Place("Dest");
  child.IsHolding() ? child.MoveTo(next) : child.Press(next);
  child.Wait(0.1f);
  return true;
}

bool InBuilding(Player& child) {
  if (FollowArrows(child)) return true;
  child.Release();
  return child.Tap("Panel/Doors") || child.DragOnto("Elevator/Friends/*", "Ping") ||
         child.DragOnto("Map/Char/*", "Ping");
}

bool InStreet(Player& child) {
  if (!child.CanTouch("QuakeTouch")) return false;
  // The first thing in the circle stops there on a first visit, and the hand shows the tap: a child waits for it.
  if (!child.Heard("ready_go_in") && !child.Sees("Tutorial/Root")) return false;
  child.Wait(child.Sees("Tutorial/Root") || child.Slips(0.2f) ? 1 : 0.25f);
  return child.Tap("QuakeTouch");
}

const bool kEntered =
    EnterChapter({"quake",
                  "14.Wardling_Quake",
                  "contents_quake_clear",
                  {"pinky", "jackjack"},
                  {{"Quake_Stage_1", AtHome}, {"Quake_Stage_2", InBuilding}, {"Quake_Stage_3", InStreet}}});

}  // namespace
}  // namespace tests
