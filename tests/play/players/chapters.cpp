/*
 * Holds the table that chapters enter and look up by folder.
 */
#include "tests/play/players/chapters.h"

#include <stdexcept>

namespace tests {
namespace {

std::vector<Chapter>& Table() {
  // Created on first use, because other files enter their rows during static initialisation, in no
  // fixed order.
  static std::vector<Chapter> table;
  return table;
}

}  // namespace

bool EnterChapter(Chapter chapter) {
  Table().push_back(std::move(chapter));
  return true;
}

const std::vector<Chapter>& Chapters() { return Table(); }

const Chapter& ChapterIn(std::string_view folder) {
  for (const Chapter& chapter : Table()) {
    if (chapter.folder == folder) return chapter;
  }
  throw std::runtime_error(Format("no player for the chapter {0}", folder));
}

}  // namespace tests
