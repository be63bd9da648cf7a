// Every chapter in the table, played by touch alone.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/time.h"
#include "tests/play/players/play_test_base.h"
#include "tools/bake/files.h"

namespace tests {
namespace {

using testing::HasSubstr;

// Plays each chapter with each of its children, one test per pair, and checks that it reaches the
// lobby without trouble. The fixture's launch options carry screen size, seed and data folder into
// Begin, so a test changes them before it calls PlayOnce or PlayTwiceAt. Those begin the chapter
// and let the child play on to the lobby. The back button test instead forks the running game at
// set frames and lets the copy leave, while the original plays on.
struct Visit {
  const Chapter* chapter;
  std::string child;
};

std::vector<Visit> AllVisits() {
  std::vector<Visit> visits;
  for (const Chapter& chapter : Chapters()) {
    // The pointer refers into the table that Chapters() gives, so that table must outlive the
    // tests.
    for (const std::string& child : chapter.children) visits.push_back({&chapter, child});
  }
  return visits;
}

// WARDLING_ROUNDS=50 makes a long run of the clumsy child.
int Rounds() {
  const char* rounds = std::getenv("WARDLING_ROUNDS");
  // Unset or unreadable text gives one round. A number is taken as it is, so 0 plays none.
  return rounds ? ParseInt(rounds).value_or(1) : 1;
}

class ChapterTest : public PlayTest, public testing::WithParamInterface<Visit> {
 protected:
  void PlayOnce(bool clumsy = false) {
    Begin(chapter, GetParam().child);
    child->SetClumsy(clumsy);
    PlayToLobby(chapter);
  }

  // Returns the recording of the first visit.
  std::string PlayTwiceAt(int width, int height, const std::string& recordingName) {
    launch.options.width = width;
    launch.options.height = height;
    PlayOnce();
    EXPECT_THAT(VoicesOverEachOther(), testing::IsEmpty());
    // Saved before the second Begin, since the caller gets the first visit alone.
    std::string recording = SaveRecording(recordingName);
    SCOPED_TRACE("on the second visit, with a mouse");
    ++launch.options.seed;
    Begin(chapter, GetParam().child);
    driver->UseMouse();
    PlayToLobby(chapter);
    EXPECT_THAT(VoicesOverEachOther(), testing::IsEmpty());
    return recording;
  }

  std::string PressBackAndWatch();
  void TryBackInACopyOfTheGame();

  const Chapter& chapter = *GetParam().chapter;
  const std::string name = chapter.folder + '-' + GetParam().child;
};

// What went wrong; empty when the game went quietly to the lobby.
std::string ChapterTest::PressBackAndWatch() {
  constexpr int kMostFrames = 10 * Time::kFrameRate;
  driver->Back();
  driver->Up();
  std::string sounding;
  for (int frame = 0; Scene() != kLobbyScene; ++frame) {
    if (frame > kMostFrames) return "the lobby did not come";
    // Cleared on each pass, so after the loop it holds what sounded on the last frame before the
    // lobby came.
    sounding.clear();
    for (const ObjectReport& thing : drive::Driver::Tree("SoundManager")) {
      // Keeps the path from its last slash on, so a path ending in "/[x]" adds "/[x]" to the
      // message.
      if (thing.path.find("/[") != std::string::npos) sounding += thing.path.substr(thing.path.rfind('/'));
    }
    Frames(1);
  }
  if (!sounding.empty()) return "still sounding: " + sounding;
  Seconds(2);
  if (drive::Driver::Look("ScreenEffectManager/Canvas/LoadingProgress")) return "the loading view stayed up";
  const std::vector<std::string> errors = TakeErrors();
  return errors.empty() ? "" : errors.front();
}

// A forked process takes the way out, so that one play-through tries a hundred moments.
void ChapterTest::TryBackInACopyOfTheGame() {
  // Text still waiting in stdio buffers would be copied by the fork and could come out twice.
  std::fflush(nullptr);
  const pid_t copy = fork();
  if (copy == 0) {
    const std::string moment = Format("back in {0} at frame {1}", Stage(), Time::Frame());
    const std::string trouble = PressBackAndWatch();
    if (!trouble.empty()) std::fprintf(stderr, "%s: %s\n", moment.c_str(), trouble.c_str());
    // Plain exit would run the exit handlers and static destructors that the copy shares with the
    // original, and a return would carry on the test in two processes.
    _exit(trouble.empty() ? 0 : 1);
  }
  // Any status but 0 is a failure: exit code 1, death by a signal, or the -1 left by a wait that
  // filled in nothing.
  int status = -1;
  waitpid(copy, &status, 0);
  if (status != 0) throw std::runtime_error("the back button failed");
}

TEST_P(ChapterTest, ClearsAndLeavesARecording) {
  const std::string recording = PlayTwiceAt(1280, 720, name);
  // After the script, sh takes the drive program as $0 and the recording as $1. The recording's
  // first line holds the arguments behind "# args:", left unquoted so that they split into words,
  // and the whole file is the input.
  const std::string replay = R"sh("$0" $(sed -n '1s/# args://p' "$1") < "$1")sh";
  EXPECT_THAT(bake::Run({"sh", "-c", replay, BuildPath("wardling-drive"), recording}), HasSubstr(chapter.clearEvent));
}

// Later visits skip what is done once. None may stall, and in none may two lines be heard at once.
TEST_P(ChapterTest, VisitAfterVisitNothingStallsAndOneLineIsHeardAtATime) {
  for (const char* visit : {"first", "second", "third"}) {
    SCOPED_TRACE(Format("{0} visit", visit));
    ++launch.options.seed;
    PlayOnce();
    EXPECT_THAT(VoicesOverEachOther(), testing::IsEmpty());
  }
}

TEST_P(ChapterTest, ClearsOnATablet) { PlayTwiceAt(1024, 768, "4x3/" + name); }
TEST_P(ChapterTest, ClearsOnAWidePhone) { PlayTwiceAt(1560, 720, "13x6/" + name); }

TEST_P(ChapterTest, ClearsWithASmallChildsMistakes) {
  for (int round = 0; round < Rounds(); ++round) {
    const TemporaryFolder freshInstall;
    launch.options.dataFolder = freshInstall.path;
    for (const char* visit : {"first", "second"}) {
      // A name's length is the step between seeds: "tom" moves on by 3 each visit, "pinky" by 5.
      launch.options.seed += GetParam().child.size();
      SCOPED_TRACE(Format("{0} visit, seed {1}", visit, launch.options.seed));
      PlayOnce(/*clumsy=*/true);
    }
    // The game must quit before freshInstall is destroyed at the end of the round.
    driver.reset();
  }
}

TEST_P(ChapterTest, BackAtAnyMomentLeavesQuietly) {
  constexpr int kFramesBetweenTries = 211;
  // The two children try different moments.
  const int offset = GetParam().child == chapter.children[0] ? 2 : kFramesBetweenTries / 2;
  Begin(chapter, GetParam().child);
  child->afterEachFrame = [&] {
    // The first child tries frames 2, 213, 424 and so on, the other 105, 316, 527.
    if (Time::Frame() % kFramesBetweenTries == offset && Scene() != kLobbyScene) TryBackInACopyOfTheGame();
  };
  PlayToLobby(chapter);
}

// Joined by '_' because gtest refuses the '-' of the recording names.
INSTANTIATE_TEST_SUITE_P(Play, ChapterTest, testing::ValuesIn(AllVisits()),
                         [](const auto& visit) { return visit.param.chapter->folder + '_' + visit.param.child; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ChapterTest);

}  // namespace
}  // namespace tests
