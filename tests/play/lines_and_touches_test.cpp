// What a line asks the child to touch can be touched while the line is still said: the step is the story's, and the
// words come along with it. The words that come of the touch wait for the line; the touch never does.
#include "module/sound/sound.h"
#include "tests/play/players/play_test_base.h"

namespace tests {
namespace {

struct Asked {
  const char* chapter;  // its folder
  const char* child;
  const char* line;
  const char* touched;  // as a player names it
};

void PrintTo(const Asked& asked, std::ostream* out) { *out << asked.chapter << ": " << asked.line; }

class LinesAndTouchesTest : public PlayTest, public testing::WithParamInterface<Asked> {};

TEST_P(LinesAndTouchesTest, WhatALineAsksForCanBeTouchedWhileItIsSaid) {
  const Asked& asked = GetParam();
  const Chapter& chapter = ChapterIn(asked.chapter);
  Begin(chapter, asked.child);
  PlayUntil(chapter, [&] { return child->Heard(asked.line); });
  PlayUntil(chapter, [&] { return child->CanTouch(asked.touched); });
  EXPECT_TRUE(Tarvo::Module::Sound::IsPlaying(asked.line)) << asked.touched << " only after " << asked.line;
}

const Asked kAsked[] = {
    {"sea", "tom", "narr_safe_46", "Moveable/Char/tom"},
    {"sea", "tom", "narr_safe_48", "BubbleRoot/*"},
    {"sea", "tom", "narr_safe_49", "StickerBar/Items/*"},
};

INSTANTIATE_TEST_SUITE_P(Play, LinesAndTouchesTest, testing::ValuesIn(kAsked), [](const auto& asked) {
  std::string name = std::string(asked.param.chapter) + '_' + asked.param.line;
  return name;
});

}  // namespace
}  // namespace tests
