// What a line asks the child to touch can be touched while the line is still said: the step is the story's, and the
// words come along with it. The words that come of the touch wait for the line; the touch never does.
#include "module/sound/sound.h"
#include "tests/play/players/play_test_base.h"

namespace tests {
namespace {

// Checks, row by row, that the thing a spoken line asks for becomes touchable before that line has
// ended. Each row begins its chapter afresh with the child it names and plays on until the line is
// heard, then on until the thing can be touched. At that moment the line must still be sounding.
// The row's chapter and line also make the test's name, so a new row needs a pair that no other
// row has.
struct Asked {
  const char* chapter;  // its folder
  const char* child;
  const char* line;
  const char* touched;  // as a player names it
};

// gtest finds this through the namespace of Asked and shows the row as text in its messages, so it
// must stay in the same namespace as the type.
void PrintTo(const Asked& asked, std::ostream* out) { *out << asked.chapter << ": " << asked.line; }

class LinesAndTouchesTest : public PlayTest, public testing::WithParamInterface<Asked> {};

TEST_P(LinesAndTouchesTest, WhatALineAsksForCanBeTouchedWhileItIsSaid) {
  const Asked& asked = GetParam();
  // The row names a folder, and ChapterIn turns it into the table's entry, which both Begin and
  // PlayUntil need.
  const Chapter& chapter = ChapterIn(asked.chapter);
  Begin(chapter, asked.child);
  // The line comes first, so that the second wait starts with the line under way. For narr_safe_37
  // the play goes on until that key is heard, and then until Belly can be touched.
  PlayUntil(chapter, [&] { return child->Heard(asked.line); });
  PlayUntil(chapter, [&] { return child->CanTouch(asked.touched); });
  // Asks about the very frame on which the second wait ended. Running more frames before this
  // check could let the line finish and fail a row that is in order.
  EXPECT_TRUE(Tarvo::Module::Sound::IsPlaying(asked.line)) << asked.touched << " only after " << asked.line;
}

// The child matters as well as the chapter: the burn rows for Stage_1 are played with elon and
// those for Stage_2 with rou.
const Asked kAsked[] = {
    {"foreign_body", "pinky", "narr_safe_37", "Belly"},
    {"foreign_body", "pinky", "narr_safe_39", "Hose"},
    {"foreign_body", "pinky", "narr_safe_40", "AirTank"},
    {"foreign_body", "pinky", "gunk_11_tom_danger_02", "Chars/tom"},
    {"sea", "tom", "narr_safe_42", "Mabu/UserInput"},
    {"sea", "tom", "narr_safe_44", "Crab/Crab_*"},
    {"sea", "tom", "narr_safe_46", "Moveable/Char/*"},
    {"sea", "tom", "narr_safe_48", "BubbleRoot/*"},
    {"sea", "tom", "narr_safe_49", "StickerBar/Items/*"},
    {"sea", "tom", "drowning_6_into_water", "BG/Fix"},
    {"teeth", "bell", "narr_safe_52", "Magnifier/Input"},
    {"teeth", "bell", "tooth_7_hand_in", "Stage_2/Milk"},
    {"teeth", "bell", "narr_safe_26", "CharRoot/*"},
    {"shock", "elon", "narr_safe_98", "Char/elon"},
    {"shock", "elon", "narr_safe_101", "Pad"},
    {"shock", "elon", "narr_safe_105", "Switch/*"},
    {"shock", "elon", "shock_8_glove_in", "Right/Ring"},
    {"shock", "elon", "shock_9_hand_in", "Mop"},
    {"shock", "elon", "narr_safe_27", "Charters/*"},
    {"burn", "elon", "narr_safe_87", "Stage_1/Scissors"},
    {"burn", "elon", "burn_2_arm_out", "Stage_1/0"},
    {"burn", "elon", "burn_3_stopper", "ColdRoot/Cold"},
    {"burn", "elon", "narr_safe_88", "ShowerHead"},
    {"burn", "elon", "narr_safe_89", "StickerBar/Items/*"},
    {"burn", "rou", "burn_10_hand_in", "Stage_2/Cup"},
    {"burn", "rou", "narr_safe_92", "Stage_2/Bag"},
    {"burn", "rou", "narr_safe_93", "Stage_2/Bandage"},
    {"burn", "rou", "narr_safe_94", "Stage_2/Cushion_0"},
    {"burn", "rou", "narr_safe_28", "Char/*"},
    {"fire", "tom", "narr_safe_108", "Handle/Pin"},
    {"fire", "tom", "narr_fire_24", "Nozzle"},
    {"fire", "tom", "fire_5_hand_in", "Bottle"},
    {"fire", "tom", "narr_safe_109", "Stage_1/Towel"},
    {"fire", "tom", "narr_safe_18", "Stage_2/Char/tom"},
    {"scrape", "bell", "narr_safe_60", "Swab"},
    {"scrape", "bell", "narr_safe_61", "Band_0"},
    {"scrape", "bell", "narr_safe_64", "Stage_2/Char"},
    {"scrape", "bell", "narr_safe_65", "Stage_2/Char"},
    {"scrape", "bell", "narr_repair_53", "Stage_4/BG"},
    {"quake", "jackjack", "narr_safe_114", "BG/Item_*"},
    {"quake", "jackjack", "narr_safe_115", "Bubble/*"},
    {"quake", "jackjack", "narr_safe_118", "Shoes_0"},
    {"quake", "jackjack", "narr_safe_117", "StickerBar/Items/*"},
    {"quake", "jackjack", "narr_fire_60", "Popup/Panel/Doors"},
    {"dog", "bell", "narr_safe_71", "Stage_2/Soap"},
    {"dog", "bell", "narr_safe_73", "Objects/Gauze"},
    {"dog", "bell", "dog_9_gauze_stick", "GauzeInput"},
    {"dog", "bell", "narr_safe_74", "Red/Back"},
    {"dog", "bell", "narr_safe_77", "Bubble/*"},
    {"food", "tom", "narr_safe_79", "Patterns/*/Touch"},
    {"food", "tom", "narr_safe_80", "Stage_1/HotPack"},
    {"food", "tom", "narr_safe_81", "StickerBar/Items/*"},
    {"food", "tom", "poison_8_tom_sick", "Stage_3/Char"},
    {"food", "tom", "narr_safe_83", "TutorialMonster"},
};

INSTANTIATE_TEST_SUITE_P(Play, LinesAndTouchesTest, testing::ValuesIn(kAsked), [](const auto& asked) {
  // Gives names such as sea_narr_safe_42. The touched thing is left out, since its '/' and '*' are
  // not allowed in a gtest name.
  std::string name = std::string(asked.param.chapter) + '_' + asked.param.line;
  return name;
});

}  // namespace
}  // namespace tests
