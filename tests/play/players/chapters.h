// The table of chapters and how each is played. A chapter's file in this folder enters its row.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/play/players/player.h"

namespace tests {

// One look at the screen and at most one move. False when there was nothing to do.
using Turn = std::function<bool(Player&)>;

struct Chapter {
  std::string folder;  // "sea"
  std::string scene;   // "6.Wardling_Sea"
  std::string clearEvent;
  std::array<std::string, 2> children;
  std::map<std::string, Turn> stages;  // by class; one that is only watched needs no entry
  std::string content;                 // the build folder of the baked content that ships it; empty: the game's
};

// `const bool kEntered = EnterChapter({...});`
bool EnterChapter(Chapter chapter);
const std::vector<Chapter>& Chapters();
const Chapter& ChapterIn(std::string_view folder);

}  // namespace tests
