/*
 * Bakes small sound sources into a temporary output and checks the published rows, the length and
 * loudness of the decoded clips, and the complaints. The fixture starts with two speakers and one
 * effect; a test adds its files with Write, calls RunBake, and then reads the results through
 * Clip, Rows and Decoded. Complaints are taken from standard error, where the bake prints them at
 * its end.
 */
#include "tools/bake/sounds/sounds.h"

#include "tests/support/game_test.h"
#include "tools/bake/files.h"
#include "tools/bake/sounds/samples.h"

namespace bake::sounds {
namespace {

using testing::HasSubstr;

constexpr std::string_view kTune = "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\nC E G | c z z |\n";

class SoundBakeTest : public testing::Test {
 protected:
  SoundBakeTest() {
    Write("cast.voices.yaml", "speakers: {Ann: {pitch: 2}, tom: {flite: rms}}\nrespell: {Mabu: Mahboo}");
    Write("kit.effects.yaml", "beep: {synth: 0.5 sine 880}");
  }

  void Write(const fs::path& name, std::string_view text) const {
    fs::create_directories((root / "source" / name).parent_path());
    WriteFile(root / "source" / name, text);
  }

  // What the bake complained of.
  std::string RunBake() {
    testing::internal::CaptureStderr();
    // A new Bake lists the sources afresh, while the output and cache folders stay from the run
    // before. References that Clip gave out end with the old one.
    result.emplace(std::vector{root / "source"}, root / "output", root / "cache");
    BakeSounds(*result);
    const bool passed = result->Finish();
    std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_EQ(passed, complaints.empty());
    return complaints;
  }

  // The clip must have been published by the last RunBake, since the pointer is not checked.
  const Data& Clip(std::string_view name) const { return *result->Find("clip", name); }
  Data Rows(std::string_view table) const {
    return Data::Decode(ReadFile(root / "output" / result->Find("sounds", table)->AsText()));
  }
  Samples Decoded(std::string_view name, int channels) const {
    // Raw samples carry no channel count, so the caller has to know it: 1 for the voices here, 2
    // for the music.
    bake::Run({"opusdec", "--quiet", "--float", root / "output" / Clip(name)["file"].AsText(), root / "decoded.raw"});
    return Samples::FromBytes(ReadFile(root / "decoded.raw"), channels);
  }

  tests::TemporaryFolder folder;
  fs::path root = folder.path;
  std::optional<Bake> result;
};

TEST_F(SoundBakeTest, OneLineGivesAKeyItsRowAndAnEvenlyLoudClip) {
  Write("waltz.abc", kTune);
  Write("shared.sounds.yaml", "bgm: {music: waltz}");
  Write("sea.sounds.yaml", R"(
include: shared
children: [ann, tom]
$child_hello: {$child: "Hello there, Mabu!"}
ping: beep
drone: {effect: beep, cycle: 0.25, loop: true})");
  ASSERT_EQ(RunBake(), "");

  std::vector<std::string> rows;
  for (const Data& row : Rows("sea")) {
    rows.push_back(Format("{0} {1} {2} {3} {4}", row["key"].AsText(), row["type"].AsText(), row["fileName"].AsText(),
                          row["localize"].AsText(), row["overlap"].AsText()));
  }
  // The included row comes first, and the $child line gives one row for each child. ping uses beep
  // as it is and shares its clip, whereas drone changes the effect and gets a clip under its own
  // key.
  EXPECT_THAT(rows, testing::ElementsAre("bgm Bgm waltz false 1", "ann_hello Narration ann_hello true -1",
                                         "tom_hello Narration tom_hello true -1", "ping Effect beep false 3",
                                         "drone Effect drone false 1"));
  EXPECT_EQ(Clip("music/waltz")["length"].AsFloat(), 3);
  EXPECT_EQ(Decoded("music/waltz", 2).Seconds(), 3);
  // The cycle sets the length here, not the 0.5 seconds of beep.
  EXPECT_EQ(Clip("effects/drone")["length"].AsFloat(), 0.25f);

  const float speech = Decoded("voices/ann_hello", 1).Loudness();
  EXPECT_NEAR(Decoded("voices/tom_hello", 1).Loudness(), speech, 3);
  EXPECT_LT(Decoded("music/waltz", 2).Loudness(), speech - 10);
}

TEST_F(SoundBakeTest, ARecordingReplacesALineInAllLanguagesOrInOne) {
  const auto record = [&](const fs::path& name, const std::string& seconds, const std::string& gain) {
    // Written empty just to create the folders, as sox then replaces the file.
    Write(name, "");
    bake::Run({"sox", "-n", "-b", "16", root / "source" / name, "synth", seconds, "sine", "300", "gain", gain});
  };
  Write("a.sounds.yaml", "narr_1: {tom: Hi}");
  record("recordings/narr_1.wav", "3", "-6");
  record("languages/korean/recordings/narr_1.wav", "5", "-6");
  ASSERT_EQ(RunBake(), "");
  EXPECT_NEAR(Clip("voices/narr_1")["length"].AsFloat(), 3, 0.2);
  EXPECT_NEAR(Clip("voices/korean/narr_1")["length"].AsFloat(), 5, 0.2);

  // No table has a line narr_2, and a full-scale sine raised by 6 dB clips, so one bake has to
  // report both.
  record("recordings/narr_2.wav", "1", "6");
  EXPECT_THAT(RunBake(),
              testing::AllOf(HasSubstr("narr_2.wav:1: there is no spoken line"), HasSubstr("recording clips")));
}

TEST_F(SoundBakeTest, MistakesAreReportedByFileAndLine) {
  Write("other.sounds.yaml", "taken: beep");
  const std::vector<std::pair<std::string, std::string>> cases{
      {"a: boop", "no \"boop\""},
      {"a: [beep, boop]", "no effect \"boop\""},
      {"a: {music: jig}", "no \"jig\""},
      {"include: nothing", "no sound table"},
      {"a: {Bob: Hi}", "neither a speaker nor a field"},
      {"a: {play: kazoo, notes: C4}", "no instrument"},
      {"narr_1: beep", "needs a speaker and words"},
      {"a: {Ann: ...}", "needs words"},
      {"a: {play: piano, notes: . .}", "silent"},
      {"a: {effect: beep, gain: 30}", "clips"},
      {"a: {effect: beep, sox: gain 40}", "clips"},
      {"a: {effect: beep, gain: -20}", "lost under the music"},
      {"a: {effect: beep, loop: true, gain: -20}", "lost under the music"},
      {"a: {effect: beep, overlap: 0}", "overlap must not be 0"},
      {"a: {effect: beep, volume: 0}", "volume is above 0"},
      {"taken: beep", "already defined"},
      {"a_$child: beep", "children"},
  };
  for (const auto& [line, complaint] : cases) {
    Write("sea.sounds.yaml", "fine: beep\n" + line);
    EXPECT_THAT(RunBake(), testing::AllOf(HasSubstr("sea.sounds.yaml:2: "), HasSubstr(complaint))) << line;
  }
  // The added bar "C E" has two beats where the metre asks for three. sea.sounds.yaml still holds
  // the last case above, so its complaint is printed as well.
  Write("limp.abc", std::string(kTune) + "C E | C E G |\n");
  EXPECT_THAT(RunBake(), HasSubstr("limp.abc:7: "));
}

}  // namespace
}  // namespace bake::sounds
