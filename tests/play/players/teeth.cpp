#include "tests/play/players/chapters.h"

namespace tests {
namespace {

bool FirstAid(Player& child) {
  return child.DragOnto("Stage_1/Mug", "Char/*/Collider") || child.DragOnto("Stage_1/KerChief", "Char/*/Collider") ||
         child.DragOnto("Stage_1/IcePack", "DotLine");
}

bool Shows(const ObjectReport& thing, std::string_view spritePart) {
  return thing.sprite && thing.sprite->find(spritePart) != std::string::npos;
}

// It sweeps the magnifier over every block in turn, until the tooth turns up.
bool Search(Player& child) {
  for (const ObjectReport& block : child.All("Objects/*")) {
    if (!child.Rub("Magnifier/Input", block, {0.5f, 0.3f})) return false;
  }
  return true;
}

bool ChooseCup(Player& child) {
  for (const ObjectReport& picture : child.All("StickerBar/Items/*/Image")) {
    if (!Shows(picture, "teeth_quiz_2") && !child.Slips(0.6f)) continue;
    const std::string item = picture.path.substr(0, picture.path.rfind('/'));
    if (child.Trace(item, {"DirtyTooth"})) return true;
  }
  return false;
}

bool SaveTooth(Player& child) {
  return Search(child) || ChooseCup(child) || child.Rub("Stage_2/Cup", "Stage_2/Cup", {2.4f, 0}) ||
         child.DragOnto("Stage_2/Milk", "Bottle") || child.DragOnto("Stage_2/Tooth", "Bottle");
}

const bool kEntered = EnterChapter({"teeth",
                                    "7.Wardling_Teeth",
                                    "contents_dental_clear",
                                    {"bell", "rou"},
                                    {{"Teeth_Stage_1", FirstAid}, {"Teeth_Stage_2", SaveTooth}}});

}  // namespace
}  // namespace tests
