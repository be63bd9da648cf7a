/*
 * Plays sounds from a test table and checks when they start, how loud they are and when their end
 * is reported. Keys lead to rows, rows to clips and audio sources, and the trace records each
 * sound as it begins. An end callback belongs to an owner and is dropped with it, or when the
 * sound is stopped; a sound that is refused or has no clip still reports its end, one frame later.
 * Spoken lines share a single voice and wait for each other, while effects play at once.
 */
#include "module/sound/sound.h"

#include <set>

#include "module/localize/localize_resource_manager.h"
#include "module/sound/sound_manager.h"
#include "module/sound/util.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "tests/support/game_test.h"

namespace Tarvo::Module::Sound {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class SoundTest : public tests::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Localize::LocalizeResourceManager::Instance().LoadBundleAtOnce();
    Manager().InitSoundSourceData(SoundSourceData::Load("sound_test"));
  }

  static SoundManager& Manager() { return SoundManager::Instance(); }
  static Ref<AudioSource> SourceOf(std::string_view key) {
    // The row is used without a check, so the key has to be in the current table.
    return Manager().GetByKey(Manager().GetSoundSourceByKey(key)->type, key)->Get<AudioSource>();
  }
  Action CountEnd() {
    return owner.Then([this] { ++ends; });
  }

  Owner owner;
  int ends = 0;
};

TEST_F(SoundTest, EndsOnceAfterItsDelayAndLengthWhateverTheTimeScale) {
  // A scale of zero halts scaled time, so the sound can only end if it runs on unscaled time.
  Time::SetScale(0);
  const SourceData played = Play("test_late", CountEnd());
  EXPECT_EQ(played.length, 1);
  EXPECT_EQ(played.delay, 0.5f);
  EXPECT_EQ(played.filename, "test_late");
  EXPECT_EQ(SourceOf("test_late")->Name(), "[EFFECT] 0 : test_late");
  EXPECT_THAT(Seen("sound", "key"), ElementsAre("test_late"));

  // Delay and length make 1.5 s, or 90 frames at 60 a second; 88 and 92 lie just on either side.
  // The 60 frames after that would reveal a second end.
  Frames(88);
  EXPECT_TRUE(IsPlaying("test_late"));
  EXPECT_EQ(SourceOf("test_late")->Parent()->Name(), "===[Effect](1)" + std::string(42, '='));
  EXPECT_EQ(ends, 0);
  Frames(4);
  EXPECT_FALSE(IsPlaying("test_late"));
  Frames(60);
  EXPECT_EQ(ends, 1);
}

TEST_F(SoundTest, OverlapRefusesUntilASoundEndsOrIsStopped) {
  Play("test_effect");
  Seconds(0.5f);
  // This row lets two sounds overlap, so the third is refused and returns a length of 0.
  Play("test_effect");
  EXPECT_EQ(Play("test_effect", CountEnd()).length, 0);
  EXPECT_EQ(ends, 0);
  Frames(1);
  EXPECT_EQ(ends, 1);  // a refused sound ends all the same, or whatever waits for it would wait for ever
  // About 1.1 s after the start, the first sound has ended and its place is free. The play that
  // follows fills both places again, so the one after Stop shows that stopping frees them.
  Seconds(0.6f);
  EXPECT_EQ(Play("test_effect").length, 1);
  Stop("test_effect");
  EXPECT_FALSE(IsPlaying("test_effect"));
  EXPECT_EQ(Play("test_effect").length, 1);
  Seconds(2);
  EXPECT_EQ(ends, 1);

  // A zero argument is refused with an error, but the end is reported as for any other refusal.
  EXPECT_EQ(Manager().PlayEffectByKey("test_effect", 0, false, 0, CountEnd()).length, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("other than zero : 0")));
  Frames(1);
  EXPECT_EQ(ends, 2);
}

TEST_F(SoundTest, APauseIsNotAnEnd) {
  const float length = Play("test_line", CountEnd()).length;
  // The waits below are cut from the length and need it to be longer than their margins.
  ASSERT_GT(length, 0.2f);
  Frames(3);
  Manager().PauseAll();
  Seconds(5);
  EXPECT_TRUE(IsPlaying("test_line"));
  Manager().ResumeAll();
  // Three frames were heard before the pause, so this stops about 0.1 s short of the end, and the
  // next wait goes about 0.1 s past it.
  Seconds(length - 0.15f);
  EXPECT_EQ(ends, 0);
  Seconds(0.2f);
  EXPECT_EQ(ends, 1);
}

TEST_F(SoundTest, AnEndIsDroppedWithItsOwnerOrByAStopFromAnotherEnd) {
  {
    const Owner gone;
    Play("test_ui", gone.Then([this] { ++ends; }));
  }
  // Both effects start in the same frame. The end of the first stops all effects before the second
  // has reported, so the second end is never counted.
  Play("test_effect", owner.Then([] { Manager().StopAllEffect(); }));
  Play("test_effect", CountEnd());
  Seconds(2);
  EXPECT_EQ(ends, 0);
}

TEST_F(SoundTest, MusicGoesOnOrIsReplaced) {
  const float length = Play("test_music").length;
  const Ref<AudioSource> first = SourceOf("test_music");
  // Asking for the music that is already playing changes nothing and returns 0; it also loops past
  // its own length.
  EXPECT_EQ(Play("test_music").length, 0);
  Seconds(length + 1);
  EXPECT_TRUE(first->IsPlaying());
  Play("test_other_music");
  EXPECT_FALSE(IsPlaying("test_music"));
  EXPECT_TRUE(IsPlaying("test_other_music"));
}

TEST_F(SoundTest, MutesVolumesAndConditionsHoldForTheirTypeAndSoundsStillEnd) {
  Manager().MuteOnAllUI();
  Manager().SetDefaultVolume({}, {}, 0.5f, {});
  Play("test_ui", CountEnd());
  Play("test_late");
  EXPECT_EQ(SourceOf("test_ui")->CurrentMix().volume, 0);
  // The default of 0.5 is scaled down further to 0.25 in the mix, while ChangeVolume sets 0.75
  // outright. Both calls name only the third volume, so the interface sound is back at 1 once
  // unmuted.
  EXPECT_EQ(SourceOf("test_late")->CurrentMix().volume, 0.25f);
  Manager().MuteOffAll();
  Manager().ChangeVolume({}, {}, 0.75f, {});
  EXPECT_EQ(SourceOf("test_ui")->CurrentMix().volume, 1);
  EXPECT_EQ(SourceOf("test_late")->CurrentMix().volume, 0.75f);

  const int condition = Manager().AddPlayCustomCondition(owner, [] { return false; });
  // A condition that says no makes the sound silent but does not prevent it, so its end still
  // comes and is the second one counted below.
  Play("test_effect", CountEnd());
  EXPECT_EQ(SourceOf("test_effect")->volume, 0);
  Manager().RemovePlayCustomCondition(condition);
  Play("test_loop");
  EXPECT_EQ(SourceOf("test_loop")->volume, 0.5f);
  Seconds(3);
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(IsPlaying("test_loop"));
}

TEST_F(SoundTest, RepeatsUntilItsKeyIsStoppedOrLeavesTheTable) {
  const auto plays = [&] { return Seen("sound", "key").size(); };
  // A repeating sound has no end to wait for and returns -1. Asking for it again while it is
  // active does not start a second series.
  EXPECT_EQ(Play("test_repeat").length, -1);
  Play("test_repeat");
  Seconds(3.4f);
  EXPECT_EQ(plays(), 1);
  // StopAll leaves the series alive, and the next round is heard soon after. Stopping by key ends
  // the series but lets the round in progress finish.
  Manager().StopAll();
  Seconds(0.3f);
  EXPECT_EQ(plays(), 2);
  Stop("test_repeat");
  EXPECT_TRUE(IsPlaying("test_repeat"));
  Seconds(5);
  EXPECT_EQ(plays(), 2);

  Play("test_repeat");
  // The new table lacks the key, so the series just asked for dies before its first round.
  Manager().InitSoundSourceData(SoundSourceData::Load("common"));
  Seconds(5);
  EXPECT_EQ(plays(), 2);
}

TEST_F(SoundTest, ARowWithoutAClipAndAnUnknownKeyEndAtOnce) {
  SoundSourceData table;
  table.Add({.type = ESoundType::Narration, .localize = true, .fileName = "absent", .overlap = 1, .key = "empty"});
  Manager().InitSoundSourceData(table);

  EXPECT_EQ(Play("unknown", CountEnd()).length, 0);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("사운드 소스를 찾을 수 없습니다. unknown"), "missing sound key: unknown"));
  Play("empty", CountEnd());
  // Stop drops the end of the first play, so of three callbacks two remain: the one for the
  // unknown key and the one for the second play.
  Stop("empty");
  EXPECT_EQ(Play("empty", CountEnd()).length, 0);
  EXPECT_EQ(ends, 0);
  Frames(1);
  EXPECT_EQ(ends, 2);
  EXPECT_THAT(TakeErrors(), Contains("missing clip: absent"));
}

// --- The one voice ---

class VoiceTest : public SoundTest {
 protected:
  // Each line heard, with the frame at which it began.
  std::vector<std::pair<std::string, long>> Heard() {
    std::vector<std::pair<std::string, long>> heard;
    for (const TraceRecord& record : records) {
      if (record.kind == "sound") heard.emplace_back(record["key"], record.frame);
    }
    return heard;
  }
  std::vector<std::string> HeardKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, frame] : Heard()) keys.push_back(key);
    return keys;
  }
  Action Record(std::string what) {
    return owner.Then([this, what] { done.push_back(what); });
  }

  std::vector<std::string> done;
};

TEST_F(VoiceTest, ALineWaitsForTheOneBeingSaidButAnEffectNever) {
  const float first = Play("test_line").length;
  const SourceData waiting = Play("test_answer", Record("answer"));
  Play("test_effect");
  EXPECT_GT(waiting.length, 0);  // the clip that it will play is known at once
  // A line counts as playing while it waits, although the trace has no entry for it yet.
  EXPECT_TRUE(IsPlaying("test_answer"));
  EXPECT_THAT(HeardKeys(), ElementsAre("test_line", "test_effect"));

  Seconds(first + 0.05f);
  const auto heard = Heard();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2].first, "test_answer");
  // Frames divided by the frame rate give seconds: the gap between the two starts should equal the
  // length of the first line.
  EXPECT_NEAR(static_cast<float>(heard[2].second - heard[0].second) / Time::kFrameRate, first, 0.05f);
  Seconds(waiting.length + 0.05f);
  EXPECT_THAT(done, ElementsAre("answer"));
  EXPECT_TRUE(Manager().IsQuiet());
}

// What an ended line says next comes before the lines that waited; a wait asked for there waits for those too.
TEST_F(VoiceTest, AFollowUpSpeaksFirstAndAWaitFromItWaitsForAllThatWaits) {
  Play("test_line", owner.Then([this] {
    Play("test_question");
    Play("test_effect");
    // Asked for while test_answer is still waiting, so it must come after that line and not just
    // after the question.
    Manager().WhenQuiet(Record("quiet"));
    done.push_back("followed");
  }));
  Play("test_answer");
  Seconds(6);
  EXPECT_THAT(HeardKeys(), ElementsAre("test_line", "test_question", "test_effect", "test_answer"));
  EXPECT_THAT(done, ElementsAre("followed", "quiet"));
}

// Its row lets one sound at a time: the one that has ended no longer counts when its end asks for the next.
TEST_F(VoiceTest, ALineOnceAtATimeMaySayItselfAgainFromItsEnd) {
  int said = 0;
  float length = 0;
  std::function<void()> again = [&] {
    // The count rises before the next call looks at it, so plays begin at 0, 1 and 2 and the chain
    // stops at 3. The callback refers to the locals, which the six seconds below keep alive until
    // the last end.
    if (said < 3) length = Play("test_line", owner.Then([&] { ++said, again(); })).length;
  };
  again();
  Seconds(6);
  EXPECT_EQ(said, 3);
  const auto heard = Heard();
  ASSERT_EQ(heard.size(), 3u);
  for (size_t line = 1; line < heard.size(); ++line) {
    // The tolerance is little more than one frame, so a line that lost a frame or two between its
    // turns would fail.
    EXPECT_NEAR(static_cast<float>(heard[line].second - heard[line - 1].second) / Time::kFrameRate, length, 0.02f);
  }
}

// A waiting line is left out once the stage that asked for it has dropped its callbacks, when it is stopped, or when
// it is left out while its key is also being said, which goes on to its end; a cry asked for again while it waits is
// said once.
TEST_F(VoiceTest, AWaitingLineIsLeftOutWhenItsMomentHasPassed) {
  Owner stage;
  Play("test_line");
  Say(stage, "test_question");
  Play("test_answer");
  // The same key is already waiting, so this adds no second turn.
  Play("test_answer");
  stage.DropCallbacks();  // its stage has ended
  Seconds(6);
  EXPECT_THAT(HeardKeys(), ElementsAre("test_line", "test_answer"));

  Play("test_line");
  Play("test_question", CountEnd());
  // A stopped line loses its end callback as well, which is why no end is counted after the first
  // line is over.
  Stop("test_question");
  EXPECT_FALSE(IsPlaying("test_question"));
  Seconds(3);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(Manager().IsQuiet());

  Play("test_line", CountEnd());
  Play("test_line", owner.Then([] {}));
  // The first call removes the waiting copy and the second finds none left. The copy being said
  // keeps its callback, which gives the single end counted.
  EXPECT_TRUE(Manager().LeaveOutWaiting("test_line"));
  EXPECT_FALSE(Manager().LeaveOutWaiting("test_line"));
  EXPECT_TRUE(IsPlaying("test_line"));
  Seconds(6);
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(HeardKeys(), ElementsAre("test_line", "test_answer", "test_line", "test_line"));
}

TEST_F(VoiceTest, StoppingAllTheWordsEmptiesTheLine) {
  Play("test_line");
  Play("test_answer", CountEnd());
  Manager().WhenQuiet(CountEnd());
  // Neither the waiting line nor the wait for quiet reports anything after this: both are dropped,
  // not completed.
  Manager().StopAllNarr();
  Seconds(3);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(Manager().IsQuiet());
  // With nothing being said, the callback runs inside the call, before any frame passes.
  Manager().WhenQuiet(CountEnd());
  EXPECT_EQ(ends, 1);
}

TEST_F(SoundTest, EachPlayPicksAClip) {
  std::set<std::string> picked;
  // With three clips picked evenly, the chance that 40 plays miss one is below one in a million.
  // The set sorts the names, so the order of play does not matter.
  for (int play = 0; play < 40; ++play) picked.insert(Manager().PlayUIByKey("test_choice").filename);
  EXPECT_THAT(picked, ElementsAre("test_choice_01", "test_choice_02", "test_choice_03"));
}

TEST_F(SoundTest, APlacedSoundFadesAndPansWithItsDistance) {
  Add("/Camera: {at: [1, 0, -10], Camera: }");
  // Only the distance across the screen counts: from x = 1 to x = -3 is 4, halfway between the
  // near limit 2 and the far limit 6, so half the volume is left. With the depth of 15 included,
  // the sound would be out of range. It lies to the left, so the pan is negative.
  Manager().Extension().Play3D("test_effect", {-3, 0, 5}, 2, 6);
  EXPECT_FLOAT_EQ(SourceOf("test_effect")->CurrentMix().volume, 0.5f);
  EXPECT_LT(SourceOf("test_effect")->CurrentMix().pan, -0.5f);
}

TEST_F(SoundTest, TheIndexKeepsTheFirstRowOfAKeyAndFollowsTheList) {
  std::vector<SoundSourceData> tables(2);
  SoundSourceData& table = tables[0];
  table.Add({.fileName = "first", .key = "a"});
  table.Add({.fileName = "second", .key = "a"});
  EXPECT_EQ(table.GetSoundSourceByKey("a")->fileName, "first");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("중복키가 사용되었습니다. a")));
  // The lookup after this must not answer from an index built before the list was emptied.
  table.Clear();
  EXPECT_FALSE(table.GetSoundSourceByKey("a"));
  table.Add({.key = "b"});
  EXPECT_TRUE(Util::GetSoundSourceNull(tables, "b"));

  tables[1].Add({.key = "b"});
  // A key found in two tables is ambiguous: the lookup then returns nothing and logs an error,
  // whereas within one table the first row wins.
  EXPECT_FALSE(Util::GetSoundSourceNull(tables, "b"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("duplicated key")));
}

}  // namespace
}  // namespace Tarvo::Module::Sound
