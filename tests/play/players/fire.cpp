#include "tests/play/players/chapters.h"

namespace tests {
namespace {

// Sprays whichever flame is still burning, a little at a time.
bool Spray(Player& child) {
  for (const ObjectReport& flame : child.All("Others/Fire_*")) {
    if (flame.scale.x > 0.05f)
      return child.Rub("Nozzle", Place(flame.position.XY() + Vec2{0, 0.5f}), {1, 0.6f}, "Nozzle/Collider");
  }
  return false;
}

bool InTheRoom(Player& child) {
  return child.DragOnto("Handle/Pin", Vec2{3.2f, -0.7f}) || Spray(child) || child.DragOnto("Bottle", "Panel/Towel") ||
         child.DragOnto("Stage_1/Towel", "Char/*/TowelPos") || child.Choose("Bubble/1", "Bubble/0");
}

const bool kEntered =
    EnterChapter({"fire", "13.Wardling_Fire", "contents_fire_clear", {"bell", "tom"}, {{"Fire_Stage_1", InTheRoom}}});

}  // namespace
}  // namespace tests
