/*
 * Checks text from markup to painted pixels: tags are removed, characters counted, Arabic letters
 * joined, and lines measured and wrapped. The first three groups call plain functions, while the
 * layout tests need the game fixture. Arabic is shaped before it is handed to the layout.
 */
#include "platform/text/arabic.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using TextLayoutTest = GameTest;

TEST(RichText, TakesOutItsOwnTagsAndLeavesAllElse) {
  const std::pair<const char*, const char*> cases[] = {
      {"a<size=20>b</size>c", "abc"}, {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
      {"<script>x", "<script>x"},     {"</b>stray<color=red>open", "strayopen"},
      {"cut <b", "cut <b"},           {"<>", "<>"},
  };
  for (const auto& [markup, text] : cases) EXPECT_EQ(RichText::Parse(markup).text, text);
}

TEST(Utf8, CountsAndCutsInCharacters) {
  // The four characters take 1, 2, 3 and 4 bytes, so counting bytes would give 10.
  EXPECT_EQ(Utf8::Length("aé한😀"), 4);
  EXPECT_EQ(Utf8::Left("aé한😀", 3), "aé한");
  EXPECT_TRUE(Utf8::IsBlank(" \n\u3000"));
  EXPECT_FALSE(Utf8::IsBlank(" 한 "));
}

TEST(Arabic, JoinsLettersInReadingOrder) {
  const std::string shaped = "\uFEB3\uFEFC\uFEE1";  // initial seen, the lam-alef ligature, meem alone
  EXPECT_EQ(ShapeArabic("سَلام <size=20>12"), shaped + " <size=20>12");
  EXPECT_EQ(ShapeArabic(shaped), shaped);
  // Digits are replaced in the text but not inside the tag, where 20 must stay readable as a size.
  EXPECT_EQ(ShapeArabic("<size=20>12", false, true), "<size=20>١٢");
  // The vowel mark is dropped by default and kept when the second argument is true.
  EXPECT_NE(ShapeArabic("سَلام", true).find("\u064E"), std::string::npos);
}

TEST_F(TextLayoutTest, HasGlyphsForEveryScriptAndWrapsInAWidth) {
  for (const std::string& text : {std::string("Chăm sóc vết thương, Größe → ñ"), std::string("부모님 확인 받으세요"),
                                  std::string("おうちのひとに確認してね"), std::string("请家长确认这个问题"),
                                  ShapeArabic("اطلب من والديك المساعدة")}) {
    const TextLayout line(text, {});
    // At 0.7 of its own width a line needs exactly two rows, which the height check then confirms.
    const TextLayout wrapped(text, {}, line.Size().x * 0.7f);
    EXPECT_EQ(line.MissingGlyphs(), 0) << text;
    EXPECT_LE(wrapped.Size().x, line.Size().x * 0.7f + 1) << text;
    EXPECT_NEAR(wrapped.Size().y, 2 * line.Size().y, 4) << text;
  }
}

TEST_F(TextLayoutTest, SurvivesHostileText) {
  for (const std::string& text : {std::string("\xff\xfe broken"), std::string("<size=1e30>a<size=nan>b<color=?>c"),
                                  std::string("nul\0<b>after", 12), std::string(100000, 'W')}) {
    EXPECT_TRUE(TextLayout(text, {}).Paint({}).texture);
  }
}

}  // namespace
}  // namespace tests
