// The lobby and the medal room, played by touch, and what each stored state makes of a visit.
#include <algorithm>
#include <array>
#include <tuple>

#include "platform/core/time.h"
#include "platform/store/store.h"
#include "tests/play/players/lobby.h"
#include "tests/play/players/play_test_base.h"
#include "tools/bake/files.h"

namespace tests {
namespace {

// Plays the lobby, its hero popup and the medal room by touch, and checks what is heard, seen and
// stored. Visit writes a chosen Progress as the store file and starts the game from it, whereas a
// bare Begin goes on from what the game has stored so far. Tests then usually play until the lobby
// is armed, which is when a celebration is over and its results can be read. EntranceTest goes on
// from the lobby into the chapters and back, and VisitTest runs a table of stored states with
// their outcomes.
constexpr const char* kIntroDone = "Wardling_tutorial_4.Wardling_Lobby_0";

// What the game keeps between visits, by the names it stores them under.
struct Progress {
  // 0 means no event map. The VisitTest rows show the steps: a visit that starts at 2 ends at 1,
  // and one that starts at 1 brings the heroes back and ends at 0.
  int event = 0;       // an event map: 1 on screen, 2 to be shown again
  // 0 when nothing is due. A visit that starts at 2 goes straight to the hero or medal without
  // playing the star again.
  int clearEvent = 0;  // 1 a star is due, 2 a hero or a medal
  int clears = 0;
  // Counts those who joined after the first hero: 0 is mabu alone, 1 adds vuvu, 2 adds ruwa.
  int heroes = 0;
  int medals = 0;
  // Kept as a name here and stored as its ChapterNumber.
  std::string lastCleared = "ForeignBody";
  int gameCycle = 0;
  // True by default, so that a test gets the introduction only by asking for it or by starting
  // from an empty data folder.
  bool introSeen = true;
  // Marks the medals from 0 up to this number as already revealed: 7 marks medals 0 to 6.
  int medalsSeen = 0;  // in the medal room

  // Writes one flat object by hand. That is enough because the values are ints and the keys hold
  // nothing that needs escaping.
  std::string Json() const {
    std::vector<std::pair<std::string, int>> keys{
        {"Wardling_event_contents", event},        {"Wardling_contents_clear_event_state", clearEvent},
        {"Wardling_contents_clear_count", clears}, {"Wardling_hero_count", heroes},
        {"Wardling_medal_count", medals},          {"Wardling_last_clear_contents", ChapterNumber(lastCleared)},
        {"Wardling_game_cycle", gameCycle}};
    // A star that is due belongs to a chapter, so that chapter's own state is set to 1 as well,
    // just as ClearChapter does.
    if (clearEvent == 1) keys.emplace_back("Wardling_contents_state_" + lastCleared, 1);
    if (introSeen) keys.emplace_back(kIntroDone, 1);
    for (int medal = 0; medal < medalsSeen; ++medal)
      keys.emplace_back(Format("Wardling_medal_reward_state_{0}", medal), 1);
    std::string json;
    // The first pair finds json empty and opens the brace, and later ones put a comma. The seven
    // fixed keys mean that there is always a first pair.
    for (const auto& [key, value] : keys) json += Format("{0}\"{1}\":{2}", json.empty() ? "{" : ",", key, value);
    return json + "}";
  }
};

class LobbyTest : public PlayTest {
 protected:
  // The game that runs now must have quit first, or it would save its own progress over this one.
  void Visit(const Progress& progress, const std::string& scene = kLobbyScene) {
    driver.reset();
    bake::WriteFile(dataFolder.path + "/store.json", progress.Json());
    Begin(scene);
  }
  // Plays on until the lobby can be touched, failing on errors and missing content as a play-through does.
  void PlayUntilArmed() {
    // The player passed in does nothing, so time simply runs until the lobby is armed.
    PlayUntil([](Player&) { return false; }, [&] { return Lobby().IsArmed(); });
  }
  void PlayUntilScene(const std::string& scene) {
    PlayUntil([](Player&) { return false; }, [&] { return Scene() == scene; });
  }
  // The tests rely on counts that start afresh with each Begin but run on through scene changes
  // within one game.
  bool Heard(std::string_view key) const { return TimesHeard(key) > 0; }
  // Reads the Store in this same process, so it gives the running game's present value without
  // going through the file.
  static int Stored(std::string_view key) { return Store::GetInt(key); }

  // Made anew on each call, so it works with the child of the game that runs now.
  LobbyPlayer Lobby() { return LobbyPlayer(*child); }
};

// On every screen shape, and each leaves a recording of a fresh install's first visit.
TEST_F(LobbyTest, AFirstVisitIntroducesTheHeroesAndLetsTheChildPlay) {
  const std::vector<std::tuple<int, int, std::string>> shapes{
      {1280, 720, ""}, {1024, 768, "4x3/"}, {1560, 720, "13x6/"}};
  for (const auto& [width, height, folder] : shapes) {
    SCOPED_TRACE(Format("at {0}x{1}", width, height));
    const TemporaryFolder freshInstall;
    // Replaces the fixture's folder with an empty one. Visit would not do here, since it writes a
    // store in which the introduction may already be marked as seen.
    launch.options.dataFolder = freshInstall.path;
    launch.options.width = width;
    launch.options.height = height;
    Begin(kLobbyScene);
    PlayUntilArmed();
    EXPECT_TRUE(Heard("narr_safe_01"));
    EXPECT_TRUE(Heard("con_mabu_in_02"));
    EXPECT_FALSE(child->Sees("MedalCanvas/MedalButton"));  // no medal yet

    ASSERT_TRUE(Lobby().FlyHeroes({2.5f, 0.8f}));
    EXPECT_TRUE(Heard("con_hero_fly"));
    child->Wait(1);
    // Matched by its beginning, so whichever numbered variant was said will count.
    EXPECT_THAT(Seen("sound", "key"), testing::Contains(testing::StartsWith("con_mabu_select_0")));

    ASSERT_TRUE(Lobby().OpenHeroes());
    // Expected to run out: for a whole second the open popup must keep the entrance behind it from
    // being touched. Once the popup is closed, the same entrance must answer again.
    EXPECT_FALSE(child->WaitUntil([&] { return child->CanTouch("ContentsPos/*/ForeignBody"); }, 1));
    ASSERT_TRUE(Lobby().CloseHeroes());
    ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("ContentsPos/*/ForeignBody"); }));

    ASSERT_TRUE(Lobby().Enter("ForeignBody"));
    // Once a friend is chosen, nothing else in the lobby answers until the chapter opens.
    while (Scene() == kLobbyScene) {
      ASSERT_FALSE(child->CanTouch("HeroCanvas/HeroButton") || child->CanTouch("ContentsPos/*/*") ||
                   child->CanTouch("Lobby/Hero"));
      child->WaitFrames(1);
    }
    EXPECT_EQ(Scene(), "5.Wardling_ForeignBody");
    child->Wait(1);
    // Saved before the next Begin, so that the recording is of the first visit.
    SaveRecording(folder + "lobby-first-visit");

    // Same data folder, so the introduction is now stored as done: the greeting changes from
    // narr_safe_01 to narr_safe_02.
    Begin(kLobbyScene);
    PlayUntilArmed();
    EXPECT_FALSE(Heard("narr_safe_01"));
    EXPECT_TRUE(Heard("narr_safe_02"));
    // The game has to quit before freshInstall is destroyed at the end of this pass.
    driver.reset();
  }
}

TEST_F(LobbyTest, TheMedalRoomRevealsNewMedalsOnceAndLeadsBack) {
  // One medal is held and medalsSeen is 0, so exactly medal 0 is new to the room.
  Visit({.clears = 5, .heroes = 1, .medals = 1});
  PlayUntilArmed();
  ASSERT_TRUE(Lobby().OpenMedals());
  PlayUntilScene(kRewardScene);
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Medals/0"); }));
  EXPECT_EQ(TimesHeard("reward_new_medal"), 1);
  EXPECT_FALSE(child->CanTouch("Medals/1"));
  ASSERT_TRUE(child->Tap("Medals/0"));
  EXPECT_TRUE(Heard("reward_select"));

  // Taken before leaving, because the count runs on through the scene change. An equal count
  // afterwards shows that the greeting was not said again.
  const long greetings = TimesHeard("narr_safe_02");
  ASSERT_TRUE(child->Tap("Canvas/Back"));
  PlayUntilScene(kLobbyScene);
  PlayUntilArmed();
  EXPECT_EQ(TimesHeard("narr_safe_02"), greetings);  // the heroes stayed where they were: no descent

  ASSERT_TRUE(Lobby().OpenMedals());
  PlayUntilScene(kRewardScene);
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Medals/0"); }));
  EXPECT_EQ(TimesHeard("reward_new_medal"), 1);  // still the one of the first visit
}

// The closing line comes only on the visit that reveals the last medals.
TEST_F(LobbyTest, TheFullWallIsCelebratedOnce) {
  constexpr int kFirstSeven = 7;
  // Ten medals held and seven seen leave medals 7, 8 and 9 to reveal, hence the three sounds
  // below.
  Visit({.clears = 24, .heroes = 2, .medals = 10, .medalsSeen = kFirstSeven}, kRewardScene);
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Medals/9"); }));
  EXPECT_EQ(TimesHeard("reward_new_medal"), 3);
  child->Wait(1.5f);
  EXPECT_TRUE(Heard("narr_safe_06"));

  // Begin rather than Visit, which would write the old store again and make the three medals new
  // once more.
  Begin(kRewardScene);
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Medals/0") && child->CanTouch("Medals/9"); }));
  // Waits longer than the first time did before narr_safe_06 was heard, so that silence here means
  // something.
  child->Wait(2);
  EXPECT_FALSE(Heard("reward_new_medal"));
  EXPECT_FALSE(Heard("narr_safe_06"));
}

TEST_F(LobbyTest, TheHeroPopupRevealsEachNewHeroOnce) {
  // Two heroes have joined after the first, so two cards are new and the icons run from 0 to 2.
  Visit({.clears = 6, .heroes = 2, .medals = 1});
  PlayUntilArmed();
  ASSERT_TRUE(Lobby().OpenHeroes());
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Icons/2"); }));
  child->Wait(0.5f);  // the first of them is shown last
  EXPECT_EQ(TimesHeard("character_new"), 2);
  ASSERT_TRUE(Lobby().TapCard(1));
  EXPECT_TRUE(Heard("character_select"));
  ASSERT_TRUE(Lobby().CloseHeroes());
  ASSERT_TRUE(Lobby().WaitUntilArmed());
  ASSERT_TRUE(Lobby().OpenHeroes());
  ASSERT_TRUE(Lobby().CloseHeroes());
  // Still 2 after a second opening: the reveals were remembered when the popup first closed.
  EXPECT_EQ(TimesHeard("character_new"), 2);
}

TEST_F(LobbyTest, BackOnAnEventMapItsFriendWaitsAndTheHeroesStay) {
  // Eight clears make this the fire map: 8 / 4 is 2, and even turns are Fire. The visit below has
  // 12 clears, and 12 / 4 is 3, an odd turn, so it is Quake.
  Visit({.event = 2, .clears = 8, .heroes = 2, .medals = 2});
  PlayUntilArmed();
  EXPECT_TRUE(child->CanTouch("Area_Fire/*/Fire"));
  EXPECT_FALSE(child->CanTouch("Lobby/Hero"));
  EXPECT_FALSE(child->Sees("Area_Fire/*/Fire/After"));

  Visit({.event = 1, .clears = 12, .heroes = 2, .medals = 3, .lastCleared = "Quake"});
  child->Wait(0.5f);
  EXPECT_TRUE(child->Sees("Area_Quake/*/Quake/After"));  // the friend is safe now
  PlayUntilArmed();
  EXPECT_TRUE(child->CanTouch("Lobby/Hero"));
}

// Each hero who has joined cheers and cries out in its own voice, one after another; one who has not yet joined is
// not heard.
TEST_F(LobbyTest, EachHeroWhoHasJoinedCheersInItsOwnVoice) {
  const struct {
    const char* name;
    Progress progress;
    std::vector<std::string> prefixes;  // of the keys "<prefix>_<hero>_<suffix>"
  } visits[] = {
      {"the move to the quake map with two heroes",
       {.clearEvent = 1, .clears = 4, .heroes = 1},
       {"con_{0}_joy", "calamity_{0}_surprise"}},
      {"the return from the fire map with three heroes",
       {.event = 1, .clears = 8, .heroes = 2, .medals = 2, .lastCleared = "Fire"},
       {"calamity_{0}_joy"}},
  };
  for (const auto& visit : visits) {
    SCOPED_TRACE(visit.name);
    Visit(visit.progress);
    PlayUntilArmed();
    const std::array<const char*, 3> heroes{"mabu", "vuvu", "ruwa"};
    for (size_t hero = 0; hero < heroes.size(); ++hero) {
      // The array's order is the order of joining. With heroes at 1, indexes 0 and 1 have joined
      // and ruwa at index 2 must stay silent.
      const bool joined = static_cast<int>(hero) <= visit.progress.heroes;
      for (const std::string& prefix : visit.prefixes) {
        // The prefix is itself the format, so "con_{0}_joy" becomes "con_vuvu_joy". Exactly one is
        // asked for, since a cheer that came twice would be as wrong as a missing one.
        EXPECT_EQ(TimesHeard(Format(prefix, heroes[hero])), joined ? 1 : 0) << Format(prefix, heroes[hero]);
      }
    }
    EXPECT_THAT(VoicesOverEachOther(), testing::IsEmpty());
  }
}

// The gauge shows the next two rewards, and each mark goes once its reward is reached.
TEST_F(LobbyTest, AReachedRewardLeavesTheGauge) {
  const auto markScale = [&](std::string_view mark) {
    // First must find the mark, as its result is used unchecked. A mark that has gone is still
    // there here, shrunk to scale 0.
    return child->First(Format("VerticalGauge/{0}", mark))->scale.x;
  };
  // The second clear earns a hero. Mid stands for that reward and must shrink, while Dest stands
  // for the next one and stays.
  Visit({.clearEvent = 1, .clears = 2});
  ASSERT_TRUE(child->WaitUntil([&] { return Heard("con_star"); }));
  child->Wait(0.5f);
  EXPECT_EQ(markScale("Mid"), 0);
  EXPECT_GT(markScale("Dest"), 0);
  PlayUntilArmed();

  // The same clears with the hero already given: no celebration runs, and Mid must be out of sight
  // from the start.
  Visit({.clears = 2, .heroes = 1});
  PlayUntilArmed();
  EXPECT_FALSE(child->Sees("VerticalGauge/Mid"));
  EXPECT_TRUE(child->Sees("VerticalGauge/Dest"));
}

class EntranceTest : public LobbyTest {
 protected:
  // Opens the lobby where the entrance stands (a regular one in the village or in the city, an event one on its own
  // map) and taps it once it is ready.
  void Enter(std::string_view chapter, int cycle) {
    const std::string where = Format(IsEvent(chapter) ? "Area_*/*/{0}" : "ContentsPos/*/{0}", chapter);
    // An event entrance has one possible map, picked by the clears: 4 for Quake and 8 for Fire,
    // with event at 2 so that the lobby opens on it. A regular entrance may stand on either of two
    // maps, so both states are listed, with 1 clear and with 5.
    const std::vector<Progress> maps =
        IsEvent(chapter) ? std::vector<Progress>{{.event = 2,
                                                  .clears = chapter == "Quake" ? 4 : 8,
                                                  .heroes = 1,
                                                  .medals = 1,
                                                  .gameCycle = cycle}}
                         : std::vector<Progress>{{.clears = 1, .gameCycle = cycle},
                                                 {.clears = 5, .heroes = 1, .medals = 1, .gameCycle = cycle}};
    for (const Progress& map : maps) {
      Visit(map);
      PlayUntilArmed();
      // An armed lobby need not hold this entrance. After two seconds without it the next map is
      // tried.
      if (child->WaitUntil([&] { return child->CanTouch(where); }, 2)) {
        ASSERT_TRUE(child->Tap(where));
        return;
      }
    }
    // Reached when none of the maps offered the entrance. Like the ASSERT above, it ends Enter but
    // not its caller.
    FAIL() << "no ready entrance " << where;
  }
};

// With the friend of either game cycle, each entrance opens its own chapter, and its back button leads to the lobby.
TEST_F(EntranceTest, EveryEntranceOpensItsChapterAndLeadsBack) {
  for (const auto& [entrance, folder] : kEntrances) {
    for (const int cycle : {0, 1}) {
      SCOPED_TRACE(Format("{0} in game cycle {1}", entrance, cycle));
      // A fatal failure inside Enter returns from Enter alone. This wrapper stops the test too,
      // which would otherwise wait for a chapter that was never opened.
      ASSERT_NO_FATAL_FAILURE(Enter(entrance, cycle));
      PlayUntilScene(ChapterIn(folder).scene);
      // The scene's name changes before a stage is sure to be there, so the back button is left
      // until Stage() has a name.
      PlayUntil([](Player&) { return false; }, [&] { return !Stage().empty(); });
      child->Wait(1);
      ASSERT_TRUE(child->Tap("Canvas/Back"));
      PlayUntilScene(kLobbyScene);
      // Also lets the lobby settle before the next pass stops this game.
      PlayUntilArmed();
    }
  }
}

// A chapter played to its end from its entrance is celebrated there: the star flies from it and the friend is glad, or
// the heroes come back from the event map.
TEST_F(EntranceTest, EachChapterClearedFromItsEntranceIsCelebratedThere) {
  for (const auto& [entrance, folder] : kEntrances) {
    SCOPED_TRACE(entrance);
    ASSERT_NO_FATAL_FAILURE(Enter(entrance, 0));
    const Chapter& chapter = ChapterIn(folder);
    PlayUntilScene(chapter.scene);
    // Plays the chapter itself to its end, so the stored state checked below was written by the
    // game and not by ClearChapter.
    PlayToLobby(chapter);
    PlayUntilArmed();
    if (IsEvent(entrance)) {
      EXPECT_TRUE(Heard("calamity_mabu_joy"));
      // The heroes are back, so no event map is pending any more.
      EXPECT_EQ(Stored("Wardling_event_contents"), 0);
    } else {
      EXPECT_TRUE(Heard("con_star_up"));
      // A chapter's state is 1 once it is cleared and 2 once its star has been celebrated.
      EXPECT_EQ(Stored(Format("Wardling_contents_state_{0}", entrance)), 2);
    }
  }
}

// What a chapter's last stage stores when it is cleared.
void ClearChapter(std::string_view chapter) {
  Store::SetInt(Format("Wardling_contents_state_{0}", chapter), 1);
  // An event chapter neither raises the clear count nor leaves a star due. Counting it would upset
  // the rule that a map comes with each fourth clear.
  if (!IsEvent(chapter)) {
    Store::SetInt("Wardling_contents_clear_count", Store::GetInt("Wardling_contents_clear_count") + 1);
    Store::SetInt("Wardling_contents_clear_event_state", 1);
  }
  Store::SetInt("Wardling_last_clear_contents", ChapterNumber(chapter));
  // Saved so that the game started next finds it.
  Store::Save();
}

TEST_F(LobbyTest, FromTheFirstClearToTheLastEveryRewardComesOnce) {
  // All counts at zero, yet with the introduction marked as seen.
  Visit({});
  PlayUntilArmed();
  // With a map after each fourth clear, 28 regular clears take in seven event chapters.
  for (int clears = 1; clears <= 28; ++clears) {
    SCOPED_TRACE(Format("after clear {0}", clears));
    // Goes round the regular chapters, beginning at index 1. It needs them to stand ahead of the
    // event chapters in kEntrances.
    ClearChapter(kEntrances[clears % kRegularChapters].first);
    Begin(kLobbyScene);
    PlayUntilArmed();
    EXPECT_EQ(Stored("Wardling_hero_count"), HeroesAfter(clears));
    EXPECT_EQ(Stored("Wardling_medal_count"), MedalsAfter(clears));
    // The reward has been given in full by the time the lobby is armed, so nothing is left due.
    EXPECT_EQ(Stored("Wardling_contents_clear_event_state"), 0);
    // Clears 4, 8, 12 and so on end on the event map, the others in the usual lobby.
    EXPECT_EQ(Stored("Wardling_event_contents"), clears % 4 == 0 ? 1 : 0);
    if (clears % 4 != 0) continue;
    // The event chapter is played, and the heroes come back from its map.
    const bool isFire = clears / 4 % 2 == 0;
    ClearChapter(isFire ? "Fire" : "Quake");
    Begin(kLobbyScene);
    PlayUntilArmed();
    EXPECT_EQ(Stored("Wardling_event_contents"), 0);
    // The cycle moves on after each Fire: 0 after clear 4, 1 after 8 and 12, 2 after 16 and 20, 3
    // after 24 and 28.
    EXPECT_EQ(Stored("Wardling_game_cycle"), clears / 8 % 4);
  }
}

// However the game is stopped during a celebration, the next visits end with the reward given exactly once.
TEST_F(LobbyTest, StoppingDuringACelebrationNeitherLosesNorDoublesTheReward) {
  constexpr int kFramesBetweenStops = 97;
  // The fourth clear brings a medal and the second a hero. The medal's state already holds the
  // hero earned at the second clear.
  const Progress medalDue{.clearEvent = 1, .clears = 4, .heroes = 1};
  const Progress heroDue{.clearEvent = 1, .clears = 2};
  for (const Progress& due : {medalDue, heroDue}) {
    // Stops at frames 97, 194, 291 and so on, within 40 seconds of frames at the most.
    for (int stop = kFramesBetweenStops; stop < 40 * Time::kFrameRate; stop += kFramesBetweenStops) {
      SCOPED_TRACE(Format("stopped at frame {0} with {1} clears", stop, due.clears));
      // Each stop starts again from the same due state, whatever the last pass stored.
      Visit(due);
      Frames(stop);
      // Read before the child leaves. Once the lobby is armed the celebration is over, so this is
      // the last stop worth trying.
      const bool wasDone = Lobby().IsArmed();
      // Every other time the child leaves by the back button instead.
      if (stop / kFramesBetweenStops % 2 == 0 && child->Tap("Canvas/Back")) PlayUntilScene(kHomeScene);
      // The first visit may have to finish the reward. The second shows that it is not given
      // again.
      for (int visit = 0; visit < 2; ++visit) {
        Begin(kLobbyScene);
        PlayUntilArmed();
      }
      // The comparison adds 1 or 0. For medalDue that makes 0 + 1 medals and 1 + 0 heroes, for
      // heroDue 0 + 0 medals and 0 + 1 heroes.
      EXPECT_EQ(Stored("Wardling_medal_count"), due.medals + (due.clears == 4));
      EXPECT_EQ(Stored("Wardling_hero_count"), due.heroes + (due.clears == 2));
      EXPECT_EQ(Stored("Wardling_contents_clear_event_state"), 0);
      if (wasDone) break;
    }
  }
}

// One row for each kind of visit: what is stored on entry, what plays, and what is stored afterwards.
struct Row {
  // Serves as the gtest name, so it must be unique and hold letters, digits and underscores alone.
  std::string name;
  Progress before;
  // Both lists are checked once the lobby is armed, so they cover the whole visit up to then, in
  // no set order.
  std::vector<std::string> plays, doesNotPlay;
  Progress after;  // of it: event, clearEvent, heroes, medals, gameCycle
};

class VisitTest : public LobbyTest, public testing::WithParamInterface<Row> {};

TEST_P(VisitTest, PlaysWhatTheStoredStateAsksFor) {
  const Row& row = GetParam();
  Visit(row.before);
  PlayUntilArmed();
  // The key is added to the message because the check itself would not say which of them was
  // missing.
  for (const std::string& key : row.plays) EXPECT_TRUE(Heard(key)) << key;
  for (const std::string& key : row.doesNotPlay) EXPECT_FALSE(Heard(key)) << key;
  EXPECT_EQ(Stored("Wardling_event_contents"), row.after.event);
  EXPECT_EQ(Stored("Wardling_contents_clear_event_state"), row.after.clearEvent);
  EXPECT_EQ(Stored("Wardling_hero_count"), row.after.heroes);
  EXPECT_EQ(Stored("Wardling_medal_count"), row.after.medals);
  EXPECT_EQ(Stored("Wardling_game_cycle"), row.after.gameCycle);
}

// The set that AllBut picks from. Sounds outside it, such as con_get_trophy or calamity_quake, are
// checked just where a row names them in plays.
const std::vector<std::string> kCelebrations{"con_star_up", "con_clear_star", "con_get_box", "con_get_medal",
                                             "con_scene_clear"};

// AllBut({"con_star_up"}) gives the other four, and AllBut({}) all five. A name that is not in
// kCelebrations changes nothing.
std::vector<std::string> AllBut(std::initializer_list<std::string> played) {
  std::vector<std::string> rest;
  std::ranges::copy_if(kCelebrations, std::back_inserter(rest),
                       [&](const std::string& key) { return std::ranges::find(played, key) == played.end(); });
  return rest;
}

// Fields that a row leaves out keep their Progress defaults, so an empty last part expects zeros
// throughout. Where a reward or star was due and the clears are a multiple of four (4, 8, 24, 28),
// the visit ends with event at 1. The last row expects its counts of 7 and 40 to stay in the store
// as they were.
INSTANTIATE_TEST_SUITE_P(Table, VisitTest,
                         testing::Values(Row{"ReturnFromTheQuakeMap",
                                             {.event = 1, .clears = 4, .medals = 1, .lastCleared = "Quake"},
                                             {"calamity_mabu_joy", "narr_safe_02"},
                                             AllBut({}),
                                             {.medals = 1}},
                                         Row{"ReturnFromTheFireMapEndsTheCycle",
                                             {.event = 1, .clears = 8, .heroes = 1, .medals = 2, .lastCleared = "Fire"},
                                             {"calamity_mabu_joy"},
                                             AllBut({}),
                                             {.heroes = 1, .medals = 2, .gameCycle = 1}},
                                         Row{"BackOnTheEventMap",
                                             {.event = 2, .clears = 4, .medals = 1},
                                             {"bgm_calamity"},
                                             AllBut({}),
                                             {.event = 1, .medals = 1}},
                                         Row{"Descent", {.clears = 1}, {"con_hero_in", "narr_safe_02"}, AllBut({}), {}},
                                         Row{"Star",
                                             {.clearEvent = 1, .clears = 3, .heroes = 1},
                                             {"con_star_up"},
                                             AllBut({"con_star_up"}),
                                             {.heroes = 1}},
                                         Row{"StarAndVuvu",
                                             {.clearEvent = 1, .clears = 2},
                                             {"con_star_up", "con_get_box", "con_vuvu_yap"},
                                             AllBut({"con_star_up", "con_get_box"}),
                                             {.heroes = 1}},
                                         Row{"StarAndRuwa",
                                             {.clearEvent = 1, .clears = 6, .heroes = 1, .medals = 1},
                                             {"con_star_up", "con_get_box", "con_ruwa_yap"},
                                             AllBut({"con_star_up", "con_get_box"}),
                                             {.heroes = 2, .medals = 1}},
                                         Row{"StarAndMedal",
                                             {.clearEvent = 1, .clears = 10, .heroes = 2, .medals = 2},
                                             {"con_star_up", "con_get_medal"},
                                             AllBut({"con_star_up", "con_get_medal"}),
                                             {.heroes = 2, .medals = 3}},
                                         Row{"StarMedalAndTheQuakeMap",
                                             {.clearEvent = 1, .clears = 4, .heroes = 1},
                                             {"con_star_up", "con_get_medal", "con_scene_clear", "calamity_quake",
                                              "narr_safe_03"},
                                             AllBut({"con_star_up", "con_get_medal", "con_scene_clear"}),
                                             {.event = 1, .heroes = 1, .medals = 1}},
                                         Row{"AnInterruptedHeroResumes",
                                             {.clearEvent = 2, .clears = 2},
                                             {"con_get_box"},
                                             AllBut({"con_get_box"}),
                                             {.heroes = 1}},
                                         Row{"AnInterruptedMedalResumesWithItsMap",
                                             {.clearEvent = 2, .clears = 8, .heroes = 2, .medals = 1},
                                             {"con_get_medal", "calamity_fire"},
                                             AllBut({"con_get_medal", "con_scene_clear"}),
                                             {.event = 1, .heroes = 2, .medals = 2}},
                                         Row{"TheTenthMedalIsAFinale",
                                             {.clearEvent = 1, .clears = 24, .heroes = 2, .medals = 9},
                                             {"con_get_trophy", "con_mabu_praise", "calamity_fire"},
                                             AllBut({"con_star_up", "con_get_medal", "con_scene_clear"}),
                                             {.event = 1, .heroes = 2, .medals = 10}},
                                         Row{"AfterTenMedalsOnlyAStar",
                                             {.clearEvent = 1, .clears = 26, .heroes = 2, .medals = 10},
                                             {"con_clear_star"},
                                             AllBut({"con_clear_star"}),
                                             {.heroes = 2, .medals = 10}},
                                         Row{"AfterTenMedalsAStarAndAMap",
                                             {.clearEvent = 1, .clears = 28, .heroes = 2, .medals = 10},
                                             {"con_clear_star", "calamity_quake"},
                                             AllBut({"con_clear_star", "con_scene_clear"}),
                                             {.event = 1, .heroes = 2, .medals = 10}},
                                         Row{"AfterTenMedalsNothingIsPending",
                                             {.clearEvent = 2, .clears = 26, .heroes = 2, .medals = 10},
                                             {},
                                             AllBut({}),
                                             {.heroes = 2, .medals = 10}},
                                         Row{"CountsBeyondTheGameAreHeldAtItsEnd",
                                             {.clearEvent = 2, .clears = 26, .heroes = 7, .medals = 40},
                                             {},
                                             AllBut({}),
                                             {.heroes = 7, .medals = 40}}),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace tests
