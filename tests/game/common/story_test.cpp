/*
 * Plays the opening and ending prefabs from start to finish and checks which sounds come, in what
 * order and with which lines kept apart. Play swaps the sound table for one with a row for each
 * expected key, begins the stage and waits for its one callback, then reads the trace of what was
 * heard. A test sets wordless before Play, as this decides which rows are effects instead of
 * narration. Checks on the scene come after Play, when the stage has reached its end.
 */
#include <algorithm>

#include "tests/game/common/stage_test.h"

namespace tests {
namespace {

using Keys = std::vector<std::string>;

class Story : public StageTest {
 protected:
  // Plays the stage with a short clip under each of the keys, expects just those in that order, and gives its length.
  // The lines among them are heard one after another, each whole.
  float Play(const std::string& prefab, const std::string& with, const Keys& keys, const Keys& lines,
             const std::string& extras = "") {
    auto table = Game::Sound::SoundSourceData::Load("common");
    // A copy, because the table it comes from is cleared below.
    auto row = *table.GetSoundSourceByKey("popup_open");
    row.overlap = -1;
    table.Clear();
    for (const std::string& key : keys) {
      row.key = key;
      const bool hasWords = std::find(wordless.begin(), wordless.end(), key) == wordless.end();
      row.type = hasWords ? Game::Sound::ESoundType::Narration : Game::Sound::ESoundType::Effect;
      table.Add(row);
    }
    Game::SoundManager::Instance().InitSoundSourceData(table);
    GameData::Instance().sceneCharacterName = "bell";
    Add(Format("/Stage: {prefab: {0}, with: {children: [bell], rig: test/story_child, animation: idle, {1}}{2}}",
               prefab, with, extras))
        ->Get<GameStage>()
        ->Begin(Count());
    // Gives up after 60 s; calls is then still 0 and the check below fails.
    const float seconds = SecondsUntilCall();
    Keys heard = Seen("sound", "key");
    // Joins only neighbours, so a key that comes back after another one still fails the
    // comparison.
    heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
    EXPECT_EQ(heard, keys);
    EXPECT_EQ(calls, 1);
    float ended = 0;
    std::string before;
    for (const TraceRecord& record : records) {
      if (record.kind != "sound" || std::find(lines.begin(), lines.end(), record["key"]) == lines.end()) continue;
      // At 60 frames a second a line of 0.5 s heard at frame 100 ends at 130; the next may begin
      // at 129, as one frame of slack is allowed.
      EXPECT_GE(static_cast<float>(record.frame) + 1, ended) << record["key"] << " over " << before;
      ended = static_cast<float>(record.frame) + std::stof(record["length"]) * Time::kFrameRate;
      before = record["key"];
    }
    return seconds;
  }

  int FrameHeard(const std::string& key) const {
    for (const TraceRecord& record : records) {
      if (record.kind == "sound" && record["key"] == key) return record.frame;
    }
    return -1;
  }

  Keys wordless;  // their rows are effects
};

TEST_F(Story, TheOpeningWaitsForTheBubbleToActItsAccidentOut) {
  const float seconds =
      Play("common/opening", "chapter: Teeth, bubbleRig: test/story_child, bubbleAnimation: idle",
           {"bgm_tooth_01", "tooth_1_bell_cry", "op_hero_in", "op_alarm", "tooth_1_slide_crash", "narr_safe_09"},
           {"tooth_1_bell_cry", "narr_safe_09"});
  EXPECT_NEAR(seconds, 1 + 1.2f + 0.5f + 0.5f + 2 + 2 + 0.5f, 0.15f);
}

// The hero answers the cry from the bubble, rather than speaking over it.
TEST_F(Story, TheChildInTheBubbleCriesBeforeTheHeroSaysWhatHasHappened) {
  Play("common/opening", "chapter: Burn, bubbleRig: test/story_child, bubbleAnimation: idle",
       {"bgm_burn_01", "burn_1_boiling", "burn_1_bell_sick_01", "op_hero_in", "op_alarm", "burn_1_rattle",
        "burn_1_bell_cute", "narr_safe_13"},
       {"burn_1_bell_sick_01", "burn_1_bell_cute", "narr_safe_13"});
}

TEST_F(Story, InTheQuakeTheChildCallsForHelpInPlaceOfTheBubble) {
  Play("common/opening_without_bubble", "chapter: Quake",
       {"bgm_quake_intro", "quake_1_quake", "quake_1_hurry", "quake_1_afraid_bell", "op_hero_in", "quake_1_help_bell",
        "narr_safe_16"},
       {"quake_1_afraid_bell", "quake_1_help_bell", "narr_safe_16"}, ", /03_mini_fly_down: {active: false}");
  EXPECT_TRUE(drive::Driver::Look("Stage/BG/Char/bell"));
}

TEST_F(Story, TheEndingGoesFromTheClosingLineToTheLessonOnTheChildsOwnPoster) {
  wordless = {"dog_12_particle", "dog_12_mabu_in", "x_sign", "x_effect"};
  Play("common/ending", "chapter: Dog, hero: ruwa, picture: cast/first_aid_case",
       {"narr_safe_76", "dog_12_bell_thanks", "dog_12_bell_joy", "dog_12_particle", "dog_12_mabu_joy",
        "dog_12_ruwa_joy", "dog_12_mabu_in", "x_sign", "narr_safe_33", "x_effect"},
       {"narr_safe_76", "dog_12_bell_thanks", "dog_12_bell_joy", "dog_12_mabu_joy", "dog_12_ruwa_joy", "narr_safe_33"},
       ", /Poster/Picture/$child: {each: [bell, tom], active: false, SpriteRenderer: [cast/first_aid_case, 113]}");
  EXPECT_EQ(Find("Stage/Poster")->Rotation(), 0);
  // The extras add a hidden poster child for bell and for tom; only the one named by
  // sceneCharacterName may be shown at the end.
  EXPECT_TRUE(drive::Driver::Look("Stage/Poster/Picture/bell"));
  EXPECT_FALSE(drive::Driver::Look("Stage/Poster/Picture/tom"));
  EXPECT_EQ(Find("Stage/Heroes/Ruwa")->Scale().x, -1);
}

TEST_F(Story, AnEventChapterEndsWithoutALesson) {
  wordless = {"quake_10_particle"};
  Play("common/ending_without_lesson", "chapter: Quake",
       {"bgm_end", "quake_10_bell_thanks", "quake_10_bell_joy", "quake_10_particle", "quake_10_mabu_joy",
        "quake_10_ruwa_joy"},
       {"quake_10_bell_thanks", "quake_10_bell_joy", "quake_10_mabu_joy", "quake_10_ruwa_joy"});
}

// A cheer without words is no line: it is heard at once, over the one who speaks.
TEST_F(Story, ACheerWithoutWordsIsHeardOverTheLines) {
  // In the test above the bell cheer is a line and holds the next one back until after the
  // particles. As an effect it holds nothing back, so the mabu line now comes before them.
  wordless = {"quake_10_bell_joy", "quake_10_ruwa_joy"};
  Play("common/ending_without_lesson", "chapter: Quake",
       {"bgm_end", "quake_10_bell_thanks", "quake_10_bell_joy", "quake_10_mabu_joy", "quake_10_ruwa_joy",
        "quake_10_particle"},
       {"quake_10_bell_thanks", "quake_10_mabu_joy"});
  // FrameHeard gives -1 for a key never heard, but Play has already checked that these were, so
  // equal means the same frame.
  EXPECT_EQ(FrameHeard("quake_10_bell_joy"), FrameHeard("quake_10_mabu_joy"));
  EXPECT_EQ(FrameHeard("quake_10_ruwa_joy"), FrameHeard("quake_10_mabu_joy"));
}

}  // namespace
}  // namespace tests
