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
    return true;
  }
  return false;
}

// The strap of the muzzle goes over the snout, which lies to the right of the head's middle.
bool Muzzle(Player& child) { return child.DragOnto("Muzzle", {"Panel/Head", {1.75f, -0.1f}}, 0, "Muzzle/Collider"); }

bool Lure(Player& child) { return Feed(child) || Muzzle(child); }

// Each tool is rubbed over what it is for, round the bite.
bool Wash(Player& child) {
  constexpr Vec2 kBite{1.4f, 1.4f};
  return child.Rub("Soap", "Bacterias/Bacteria", kBite) ||
         child.Rub("ShowerHead", "Bubbles/Bubble", kBite, "ShowerCollider") ||
         child.Rub("Towel", "Waters/Water", kBite, "Towel/Collider");
}

const bool kEntered = EnterChapter({"dog",
                                    "9.Wardling_Dog",
                                    "contents_dogbite_clear",
                                    {"jackjack", "bell"},
                                    {{"Dog_Stage_1", Lure}, {"Dog_Stage_2", Wash}}});

}  // namespace
}  // namespace tests
