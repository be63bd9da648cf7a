// Each chapter opens in every language: the pack brings every clip, text and picture that the opening asks for.
#include "module/localize/pack_names.h"
#include "platform/device/language.h"
#include "tests/play/players/play_test_base.h"

namespace tests {
namespace {

class LanguagesTest : public PlayTest, public testing::WithParamInterface<Language> {};

TEST_P(LanguagesTest, EveryChapterOpensWithNothingMissing) {
  constexpr float kOpening = 20;
  launch.options.language = LowerCaseName(GetParam());
  for (const Chapter& chapter : Chapters()) {
    SCOPED_TRACE(chapter.scene);
    Begin(chapter.scene, chapter.children[1]);
    Seconds(kOpening);
    EXPECT_EQ(Scene(), chapter.scene);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Play, LanguagesTest, testing::ValuesIn(Tarvo::Module::Localize::kPackLanguages),
                         [](const auto& language) { return LowerCaseName(language.param); });

}  // namespace
}  // namespace tests
