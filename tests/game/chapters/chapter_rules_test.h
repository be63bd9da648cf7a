// The base of a chapter's own tests: the real game, started in the chapter's scene with one child.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "tests/play/players/play_test_base.h"

namespace tests {

class ChapterRulesTest : public PlayTest {
 protected:
  ChapterRulesTest(std::string_view folder, std::string childName)
      : chapter(ChapterIn(folder)), _childName(std::move(childName)) {}
  void SetUp() override { Begin(chapter, _childName); }

  void PlayUntilTouchable(std::string_view what) {
    PlayUntil(chapter, [&] { return child->CanTouch(what); });
  }
  void PlayUntilHeard(std::string_view soundKey) {
    PlayUntil(chapter, [&] { return child->Heard(soundKey); });
  }

  const Chapter& chapter;

 private:
  std::string _childName;
};

}  // namespace tests
