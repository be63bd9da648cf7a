/*
 * Bakes a tiny content folder with a Korean and an English table and checks what is printed about
 * it. The English table is fixed, with a plain text "a" and a text "b" that has the gap {0}; each
 * case swaps only the Korean one.
 */
#include "tools/bake/languages/language_packs.h"

#include "tests/support/game_test.h"
#include "tools/bake/files.h"

namespace tests {
namespace {

// What the bake reports when Korean has this table.
std::string Mistakes(std::string_view korean) {
  const TemporaryFolder folder;
  const bake::fs::path root = folder.path;
  for (const auto& [language, table] :
       {std::pair{"korean", korean}, {"english", "<data>\n<a>A</a>\n<b>{0}</b>\n</data>"}}) {
    bake::fs::create_directories(root / "content" / language);
    bake::WriteFile(root / "content" / language / "game.texts.xml", table);
  }
  testing::internal::CaptureStderr();
  // The tables must be on disk by now, because the constructor lists the sources once. The capture
  // has to be running before Finish, which prints the failures.
  bake::Bake bake({root / "content"}, root / "out", root / "cache");
  BakeLanguages(bake);
  const bool passed = bake.Finish();
  const std::string reported = testing::internal::GetCapturedStderr();
  return passed ? "none" : reported;
}

TEST(LanguageBake, NamesTheFileAndLineOfEveryMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"<data><b>{0}</b><a>가</a></data>", "none"},
      {"\n<data><a>가</a></data>", "korean/game.texts.xml:2: \"b\" is missing"},
      {"<data><a>가</a>\n<b>{1}</b></data>", "korean/game.texts.xml:2: \"b\" has other numbered gaps"},
      {"<data><a>가</a><b>{0}</b>\n\n<c>다</c></data>", "korean/game.texts.xml:3: \"c\" is missing from English"},
      {"<data><a>가</a>\n<a>가</a></data>", "korean/game.texts.xml:2: \"a\" is here twice"},
      {"<data>\n<a/></data>", "korean/game.texts.xml:2: \"a\" has no text"},
      {"<data>\n<a></data>", "korean/game.texts.xml:2: "},
  };
  for (const auto& [table, mistake] : cases) EXPECT_THAT(Mistakes(table), testing::HasSubstr(mistake));
}

}  // namespace
}  // namespace tests
