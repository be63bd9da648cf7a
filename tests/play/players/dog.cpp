#include "tests/play/players/chapters.h"

namespace tests {
namespace {

// A press on the bowl puts a treat under the finger, which carries it to an outline that is still empty.
bool Feed(Player& child) {
  if (!child.CanTouch("Bowl")) return false;
  for (int i = 0; i < 3; ++i) {
    const std::string outline = Format("FoodDotLine/{0}", i);
    if (child.Sees(outline + "/Food_0")) continue;
    child.Press("Bowl");
    child.MoveTo(child.Slips(0.3f) ? Place("Dog") : Place(outline));
    child.Release();
    child.Wait(0.4f);  // till it lies there
    return true;
  }
  return false;
}

// The strap of the muzzle goes over the snout, which lies to the right of the head's middle.
bool Muzzle(Player& child) { return child.DragOnto("Muzzle", {"Panel/Head", {1.75f, -0.1f}}, 0, "Muzzle/Collider"); }

bool Lure(Player& child) { return Feed(child) || Muzzle(child); }

// The quiet way: the treats lie ready, and only the next one can be taken, to its own outline.
bool LureQuietly(Player& child) {
  for (int i = 0; i < 3; ++i) {
    if (child.DragOnto(Format("Bowl/Food_{0}", i), Format("FoodDotLine/{0}", i))) return true;
  }
  return child.DragOnto("Muzzle", {"Panel/Head", {1.75f, -0.1f}});
}

// Each tool is rubbed over what it is for, round the bite.
bool Wash(Player& child) {
  constexpr Vec2 kBite{1.4f, 1.4f};
  return child.Rub("Soap", "Bacterias/Bacteria", kBite) ||
         child.Rub("ShowerHead", "Bubbles/Bubble", kBite, "ShowerCollider") ||
         child.Rub("Towel", "Waters/Water", kBite, "Towel/Collider");
}

// The three things for a bite each go to their own place on the tray; a clumsy child tries a toy first.
bool PackTray(Player& child) {
  if (child.Slips(0.2f) && child.DragOnto("Objects/Car", "Hand/Tray")) return true;
  const std::pair<const char*, const char*> kRight[] = {
      {"Objects/Gauze", "Tray/0"}, {"Objects/Medicine", "Tray/1"}, {"Objects/Plaster", "Tray/2"}};
  for (const auto& [thing, place] : kRight) {
    if (child.DragOnto(thing, place)) return true;
  }
  return false;
}

bool Treat(Player& child) {
  return PackTray(child) || child.DragOnto("Stage_3/Gauze", "GauzeInput") || child.Hold("GauzeInput", 2.5f) ||
         child.Rub("Red/Back", "Scratch", {0.5f, 0.5f}, "Back/Tip") ||
         child.Rub("Stage_3/Back", "Scratch", {0.5f, 0.5f}, "Back/Tip") || child.DragOnto("Stage_3/Band", "Scratch");
}

// The right picture is the one numbered 0.
bool Quiz(Player& child) {
  return child.ChooseBubble([](const ObjectReport& picture) { return picture.sprite.value_or("").ends_with("_0"); });
}

// The ball is thrown whenever it can be, now and then a little late.
bool PlayCatch(Player& child) {
  if (!child.CanTouch("Ball")) return false;
  if (child.Slips(0.3f)) child.Wait(0.3f);
  return child.Tap("Ball");
}

bool InThePark(Player& child) { return Quiz(child) || PlayCatch(child); }

const std::map<std::string, Turn> kLaterStages{
    {"Dog_Stage_2", Wash}, {"Dog_Stage_3", Treat}, {"Dog_Stage_5", InThePark}};

// The two ways of luring the dog lead to the same chapter.
std::map<std::string, Turn> StagesWith(const char* lureStage, Turn lure) {
  std::map<std::string, Turn> stages = kLaterStages;
  stages.emplace(lureStage, std::move(lure));
  return stages;
}

const bool kEntered = EnterChapter(
    {"dog", "9.Wardling_Dog", "contents_dogbite_clear", {"jackjack", "bell"}, StagesWith("Dog_Stage_1", Lure)});
// The same chapter, as a build that lures quietly ships it.
const bool kEnteredQuiet = EnterChapter({"dog_quiet",
                                         "9.Wardling_Dog",
                                         "contents_dogbite_clear",
                                         {"bell", "jackjack"},
                                         StagesWith("Dog_Stage_1_0", LureQuietly),
                                         "quiet-dog-content"});

}  // namespace
}  // namespace tests
