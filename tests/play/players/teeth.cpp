#include "tests/play/players/chapters.h"

namespace tests {
namespace {

bool FirstAid(Player& child) {
  return child.DragOnto("Stage_1/Mug", "Char/*/Collider") || child.DragOnto("Stage_1/KerChief", "Char/*/Collider") ||
         child.DragOnto("Stage_1/IcePack", "DotLine");
}

const bool kEntered = EnterChapter(
    {"teeth", "7.Wardling_Teeth", "contents_dental_clear", {"bell", "rou"}, {{"Teeth_Stage_1", FirstAid}}});

}  // namespace
}  // namespace tests
