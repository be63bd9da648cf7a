/*
 * Restarts the game in one language after another and checks which language pack is loaded, which
 * texts and font result and which pack name is stored. StartIn sets the device language and the
 * simulated pack delivery, and Load runs the whole loading and returns its outcome as text. Texts
 * from a pack can be read only after Load, while the built-in ones are there straight after
 * StartIn. The last cases cover the XML reader under the tables and the demo scene.
 */
#include "module/localize/localize_resource_manager.h"
#include "module/localize/pack_names.h"
#include "platform/device/device.h"
#include "platform/store/store.h"
#include "platform/text/arabic.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/support/service_test_base.h"

namespace tests {
namespace {

using namespace Tarvo::Module::Localize;
using testing::ElementsAre;
using testing::HasSubstr;

class LocalizeTest : public ServiceTest {
 protected:
  static LocalizeResourceManager& Manager() { return LocalizeResourceManager::Instance(); }
  static std::string StoredName() { return Store::GetString("asset_bundle_key"); }

  // The language has to be set before the restart that uses it. Settings that do not parse become
  // a null value instead of stopping the test.
  void StartIn(const std::string& language, std::string_view packSettings = "{}") {
    launch.options.language = language;
    RestartWith(Json::Object({{"packs", Json::Parse(packSettings).value_or(Json())}}));
  }

  // Every result, as "loaded: error text" or "failed: error text".
  std::string Load() {
    // Results are appended, not replaced, so a callback that ran twice would show twice, and an
    // empty string means it did not run at all.
    std::string results;
    progress.clear();
    Manager().LoadBundleProcess(owner.Then([this](float share) { progress.push_back(share); }),
                                owner.Then([&](bool loaded, const bundleRequestError& error) {
                                  results += (loaded ? "loaded: " : "failed: ") + error.GetErrorStringOrEmpty();
                                }));
    // Loading goes on over several frames, so time has to pass before the text table can be read
    // from the pack.
    Seconds(1);
    Manager().LoadTextDataFromBundle("pimlo_text");
    return results;
  }

  std::vector<float> progress;
};

TEST_F(LocalizeTest, EachDeviceLanguageGetsItsPackItsBuiltInTextsAndItsFont) {
  const struct {
    const char *language, *notice, *font;
  } cases[] = {
      {"korean", "알림", "pimloBold"},
      {"japanese", "お知らせ", "NotoSans-Bold"},
      {"chinesesimplified", "通知", "NotoSans-Bold"},
      {"chinesetraditional", "Notice", "pimloBold"},
      {"russian", "Notice", "pimloBold"},
  };
  // The last two languages show the fallback: their built-in notice is the English one, in the
  // default font.
  for (const auto& [language, notice, font] : cases) {
    StartIn(language);
    EXPECT_EQ(Manager().GetDefaultStringByKey("notice"), notice);
    EXPECT_EQ(Load(), "loaded: ");
    const auto label = Add("/Text: {Label: {}, LocalizeSetupText: notice}")->Get<Label>();
    EXPECT_EQ(label->Text(), notice);
    EXPECT_EQ(label->Font(), font);
    // An ordinary load leaves the stored name empty; it is written by the fallback, by a debug
    // build or when an old pack is replaced.
    EXPECT_EQ(StoredName(), "");
  }
  // Load clears the list, so this looks at the last language only. ASSERT stops the test here,
  // since back() must not be called on an empty list.
  ASSERT_GT(progress.size(), 2);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_GT(progress.back(), 0.9f);
}

TEST_F(LocalizeTest, EveryPackIsBakedWithItsLineBreaks) {
  for (const Language language : kPackLanguages) {
    StartIn(LowerCaseName(language));
    EXPECT_EQ(Load(), "loaded: ");
    EXPECT_THAT(Manager().GetStringByKey("update_latest"), HasSubstr("\n")) << EnumName(language);
  }
}

TEST_F(LocalizeTest, ArabicIsShapedExceptWhatItsUsersCompose) {
  StartIn("arabic");
  Load();
  // Shaping text that is already shaped changes nothing, so a text equal to its shaped form needs
  // no more shaping.
  const auto isShaped = [](const std::string& text) { return ShapeArabic(text) == text; };
  EXPECT_TRUE(isShaped(Manager().GetStringByKey("notice")));
  EXPECT_FALSE(isShaped(Manager().GetStringByKey("parents_gate")));
  EXPECT_TRUE(isShaped(Manager().GetDefaultStringByKey("notice")));
  EXPECT_FALSE(isShaped(Manager().GetDefaultStringByKey("terms")));
}

TEST_F(LocalizeTest, EveryDeliveryErrorFallsBackToEnglish) {
  for (int code = 1; code <= 15; ++code) {
    StartIn("arabic", Format(R"({"error":{0}})", code));
    // Codes 5, 6, 14 and 15 also end in a loaded English pack, but without the "Failed to Load
    // Bundle (" message.
    const bool hasText = code != 5 && code != 6 && code < 14;
    EXPECT_EQ(Load().starts_with("loaded: Failed to Load Bundle ("), hasText) << code;
    EXPECT_EQ(Manager().GetStringByKey("notice"), "Notice");
    EXPECT_FALSE(Manager().isUseArabic);
    EXPECT_EQ(StoredName(), "english");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LoadAssetBundle Error : ")));
  }
  // With English absent too, the fallback has nothing to load. The result then carries the text of
  // the first error, 3, and just one error is logged.
  StartIn("french", R"({"error":3,"absent":["english"]})");
  EXPECT_EQ(Load(),
            "failed: Failed to Load Bundle (NetworkError) : Network error. Unable to obtain asset pack details.");
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(LocalizeTest, TheStoredNameChangesOnlyWhenItsPackWasRemoved) {
  const struct {
    const char *before, *settings, *after;
  } cases[] = {{"english", "{}", "french"}, {"english", R"({"remove_error":10})", "english"}, {"../x", "{}", "../x"}};
  // The pack loads in each case. The name moves from english to french only when the old pack
  // could be removed: a removal error keeps it, and so does a stored name that is no pack's.
  for (const auto& [before, settings, after] : cases) {
    StartIn("french", settings);
    Store::SetString("asset_bundle_key", before);
    EXPECT_EQ(Load(), "loaded: ");
    EXPECT_EQ(StoredName(), after);
    EXPECT_EQ(Manager().GetStringByKey("blue"), "bleu");
  }
}

TEST_F(LocalizeTest, DecliningCellularDataQuits) {
  StartIn("german", R"({"cellular":"accept"})");
  EXPECT_EQ(Load(), "loaded: ");
  StartIn("german", R"({"cellular":"decline"})");
  // Empty because the callback is not called: the game quits instead of reporting a failure.
  EXPECT_EQ(Load(), "");
  EXPECT_TRUE(Device::IsQuitting());
}

TEST_F(LocalizeTest, ADebugBuildReadsItsPackDirectlyAndHasNoFallback) {
  // Must come before StartIn, whose restart applies the launch options.
  launch.options.debug = true;
  StartIn("arabic");
  EXPECT_THAT(Load(), testing::StartsWith("loaded"));
  EXPECT_TRUE(Manager().isUseArabic);
  EXPECT_EQ(StoredName(), "arabic");

  StartIn("arabic", R"({"absent":["arabic"]})");
  EXPECT_EQ(Load(), "failed: Failed to Load Bundle () : unknown");
  // With no pack and no fallback, a lookup gives an empty string and logs the key.
  EXPECT_EQ(Manager().GetStringByKey("notice"), "");
  EXPECT_THAT(TakeErrors(), ElementsAre("missing text: notice"));
}

TEST_F(LocalizeTest, XmlRowsBecomeRecordsAndABadTableReadsAsEmpty) {
  struct Row : IXmlReadableData {
    void Initialize(const XmlAttributes& attributes) override { id = attributes.at("id"); }
    std::string id;
  };
  const char* xml = "<data><b id='1'/><a id='2'/><b id='3'/></data>";
  std::vector<Row> list;
  std::map<std::string, Row> byName;
  XmlManager::ReadXmlToList(xml, list);
  XmlManager::ReadXmlToDic(xml, byName);
  // The list keeps document order, 1, 2, 3. The map is keyed by element name, and of the two b
  // rows the first stays, which adds the final 1.
  EXPECT_EQ(list.at(0).id + list.at(1).id + list.at(2).id + byName["b"].id, "1231");

  // The first is never closed and the second has the wrong root. Each leaves the table empty and
  // logs one error.
  for (const char* bad : {"<data><a>", "<other><a>x</a></other>"}) {
    TextTable table;
    XmlManager::ReadXmlToDicString(bad, table);
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(TakeErrors().size(), 1);
  }
}

TEST_F(LocalizeTest, TheDemoSceneShowsWhatIsTyped) {
  StartIn("spanish");
  Open("LocalizeSampleScene");
  EXPECT_FALSE(driver->Look("Canvas/Panel/Loaded"));
  Seconds(1);
  EXPECT_TRUE(driver->Look("Canvas/Panel/Loaded"));
  Tap("Canvas/Panel/Key");
  driver->Type("two_lines");
  Tap("Canvas/Panel/Show Text");
  Tap("Canvas/Panel/Name");
  driver->Type("sample");
  Tap("Canvas/Panel/Show Picture");
  EXPECT_EQ(Find<Label>("Canvas/Panel/Result Text")->Text(), "Primera línea\nSegunda línea");
  EXPECT_TRUE(Find<Image>("Canvas/Panel/Result Image")->GetSprite());
}

}  // namespace
}  // namespace tests
