// The whole game from a fresh install, by touch alone: the logo, the home screen, the lobby, every chapter it offers,
// the new heroes and the medal room.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/core/random.h"
#include "platform/net/json.h"
#include "platform/store/store.h"
#include "tests/play/players/lobby.h"
#include "tests/play/players/play_test_base.h"
#include "tools/bake/files.h"

namespace tests {
namespace {

constexpr int kChaptersInACycle = 10;

// WARDLING_CYCLES=3 plays on to the tenth medal and into the fourth game cycle, and leaves long-campaign.play.
int Cycles() {
  const char* cycles = std::getenv("WARDLING_CYCLES");
  return cycles ? ParseInt(cycles).value_or(1) : 1;
}

// WARDLING_KILLS=200 kills the game at 200 moments of the campaign.
int Kills() {
  constexpr int kKillsInCi = 6;
  const char* kills = std::getenv("WARDLING_KILLS");
  return kills ? ParseInt(kills).value_or(kKillsInCi) : kKillsInCi;
}

// The analytics events by which chapters say they were cleared.
std::set<std::string> ClearEvents() {
  std::set<std::string> events;
  for (const Chapter& chapter : Chapters()) events.insert(chapter.clearEvent);
  return events;
}

// What the child has heard and done so far, and what it still wants to see.
struct Memory {
  std::set<std::string> entered;  // in this area; a new area begins after an event map
  std::set<std::string> events;   // the event maps entered
  std::vector<std::string> clears;
  int heroesHeard = 0, heroesLookedAt = 0;
  int medalsHeard = 0, medalsLookedAt = 0;
  bool medalTapped = false;
};

class CampaignTest : public PlayTest {
 protected:
  // Plays on until `clears` chapters have been cleared and the lobby is quiet again.
  void PlayOn(int clears) {
    const Turn turn = [&](Player& player) { return TakeTurn(player); };
    PlayUntil(turn, [&] {
      Listen();
      return static_cast<int>(memory.clears.size()) >= clears && Scene() == kLobbyScene && Lobby().IsArmed() &&
             !WantsToLookAtRewards();
    });
  }

  bool TakeTurn(Player& player) {
    Listen();
    if (std::exchange(_playing, Stage()) != Stage()) player.Release();
    if (Scene() == "1.Logo" || Scene() == "2.Splash") return false;  // only watched
    if (Scene() == kHomeScene) return player.Tap("Canvas/Play");
    if (Scene() == kLobbyScene) return LobbyTurn(player);
    if (Scene() == kRewardScene) return MedalRoomTurn(player);
    const Chapter& chapter = ChapterOnScreen();
    const auto stage = chapter.stages.find(Stage());
    return stage != chapter.stages.end() && stage->second(player);
  }

  const Chapter& ChapterOnScreen() const {
    for (const Chapter& chapter : Chapters()) {
      if (chapter.scene == Scene()) return chapter;
    }
    throw std::runtime_error(Format("the lobby opened {0}, and no player plays that chapter yet", Scene()));
  }

  bool WantsToLookAtRewards() const {
    return memory.heroesHeard > memory.heroesLookedAt || memory.medalsHeard > memory.medalsLookedAt;
  }

  bool LobbyTurn(Player& player) {
    LobbyPlayer lobby(player);
    if (player.CanTouch("Panel/Close")) {  // the heroes' cards, all revealed
      memory.heroesLookedAt = memory.heroesHeard;
      return lobby.TapCard(memory.heroesHeard) && lobby.CloseHeroes();
    }
    if (!lobby.IsArmed()) return false;
    if (memory.heroesHeard > memory.heroesLookedAt) return lobby.OpenHeroes();
    if (memory.medalsHeard > memory.medalsLookedAt) {
      memory.medalTapped = false;
      return lobby.OpenMedals();
    }
    for (const auto& [chapter, folder] : kEntrances) {
      if (IsEvent(chapter) && lobby.EnterEvent(chapter)) {
        memory.events.insert(chapter);
        memory.entered.clear();
        return true;
      }
    }
    for (const auto& [chapter, folder] : kEntrances) {
      if (!IsEvent(chapter) && !memory.entered.contains(chapter) && lobby.Enter(chapter)) {
        memory.entered.insert(chapter);
        return true;
      }
    }
    return false;
  }

  // The newest medal is touched once it has been revealed, and then the child goes back.
  bool MedalRoomTurn(Player& player) {
    if (!memory.medalTapped) {
      if (!player.Tap(Format("Medals/{0}", memory.medalsHeard - 1))) return false;
      memory.medalTapped = true;
      memory.medalsLookedAt = memory.medalsHeard;
      player.Wait(1);
      return true;
    }
    return player.Tap("Canvas/Back");
  }

  // Takes in what has been heard and cleared since the last look.
  void Listen() {
    for (; _heard < records.size(); ++_heard) {
      const TraceRecord& record = records[_heard];
      if (record.kind == "sound" && record["key"] == "con_get_box") ++memory.heroesHeard;
      if (record.kind == "sound" && (record["key"] == "con_get_medal" || record["key"] == "con_get_trophy"))
        ++memory.medalsHeard;
      if (record.kind == "analytics" && _clearEvents.contains(record["name"])) memory.clears.push_back(record["name"]);
    }
  }

  // For a new start, which begins a new list of records.
  void Forget() {
    memory = {};
    _heard = 0;
  }

  LobbyPlayer Lobby() { return LobbyPlayer(*child); }
  static int Stored(std::string_view key) { return Store::GetInt(key); }

  Memory memory;

 private:
  const std::set<std::string> _clearEvents = ClearEvents();
  std::string _playing;
  size_t _heard = 0;
};

// The chapters' clears in the driver's output, in order.
std::vector<std::string> ClearsIn(const std::string& output) {
  const std::set<std::string> clearEvents = ClearEvents();
  std::vector<std::string> clears;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const auto record = Json::Parse(line);
    if (record && (*record)["kind"].AsString() == "analytics" && clearEvents.contains((*record)["name"].AsString()))
      clears.push_back((*record)["name"].AsString());
  }
  return clears;
}

// What a traced run did beyond its data folder: each network socket it opened and each file it wrote, made or
// removed elsewhere. Unix sockets (the name service, a display) are not the network.
std::vector<std::string> StraysIn(const std::string& trace, const std::string& dataFolder) {
  std::vector<std::string> strays;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" = -1 ") != std::string::npos) continue;
    if (line.find("socket(") != std::string::npos) {
      if (line.find("AF_UNIX") == std::string::npos) strays.push_back(line);
      continue;
    }
    const bool opens = line.find("open(") != std::string::npos || line.find("openat(") != std::string::npos;
    const bool writes =
        !opens || std::ranges::any_of(std::array{"O_WRONLY", "O_RDWR", "O_CREAT"},
                                      [&](const char* flag) { return line.find(flag) != std::string::npos; });
    const size_t quote = line.find('"');
    if (!writes || quote == std::string::npos) continue;
    const std::string path = line.substr(quote + 1, line.find('"', quote + 1) - quote - 1);
    if (!path.starts_with(dataFolder + "/") && !path.starts_with("/dev/")) strays.push_back(line);
  }
  return strays;
}

// Every chapter once, both event maps, both new heroes and the medal room; and its recording plays the same game,
// which with the default settings opens no network socket and writes only in its data folder. (The leak checker
// cannot work in a traced program.)
TEST_F(CampaignTest, ClearsEveryChapterAndLeavesARecording) {
  Begin("");
  for (int cycle = 1; cycle <= Cycles(); ++cycle) {
    SCOPED_TRACE(Format("in game cycle {0}", cycle));
    PlayOn(cycle * kChaptersInACycle);
    const int regularClears = cycle * (kChaptersInACycle - 2);
    const std::set<std::string> cleared(memory.clears.begin(), memory.clears.end());
    EXPECT_EQ(cleared.size(), kChaptersInACycle);
    EXPECT_EQ(memory.events, (std::set<std::string>{"Fire", "Quake"}));
    EXPECT_EQ(memory.heroesLookedAt, 2);
    EXPECT_EQ(memory.medalsLookedAt, MedalsAfter(regularClears));
    const std::vector<std::string> heard = Seen("sound", "key");
    EXPECT_EQ(std::ranges::count(heard, "character_new"), 2);
    EXPECT_EQ(std::ranges::count(heard, "reward_new_medal"), MedalsAfter(regularClears));
    const std::map<std::string, int> progress{{"Wardling_contents_clear_count", regularClears},
                                              {"Wardling_hero_count", HeroesAfter(regularClears)},
                                              {"Wardling_medal_count", MedalsAfter(regularClears)},
                                              {"Wardling_game_cycle", cycle % 4}};
    for (const auto& [key, value] : progress) EXPECT_EQ(Stored(key), value) << key;

    if (cycle != 1 && cycle != Cycles()) continue;
    const std::string recording = SaveRecording(cycle == 1 ? "campaign" : "long-campaign");
    const TemporaryFolder freshInstall, traceFolder;
    const std::string trace = traceFolder.path + "/calls";
    const std::string replay = R"sh({ cat "$1"; echo "shot $2/last.png"; } |
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        strace -f --seccomp-bpf -qq -o "$3" -e trace=socket,open,openat,creat,mkdir,rename,unlink,unlinkat,truncate \
        "$0" --data "$2" $(sed -n '1s/# args://p' "$1"))sh";
    const std::string output =
        bake::Run({"sh", "-c", replay, BuildPath("wardling-drive"), recording, freshInstall.path, trace});
    EXPECT_EQ(ClearsIn(output), memory.clears) << "when " << recording << " was played back";
    EXPECT_THAT(StraysIn(bake::ReadFile(trace), freshInstall.path), testing::IsEmpty());
    const Json stored = Json::Parse(bake::ReadFile(freshInstall.path + "/store.json")).value_or(Json());
    for (const auto& [key, value] : progress) EXPECT_EQ(stored[key].AsInt(), value) << key << " after the playback";
  }
}

// The number of frames that a recording plays.
long FramesOf(const std::string& recording) {
  long frames = 0;
  std::istringstream lines(bake::ReadFile(recording));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("wait "))
      frames += ParseInt(line.substr(5)).value_or(0);
    else if (!line.starts_with('#'))
      ++frames;
  }
  return frames;
}

// Plays `recording` in the driver on `dataFolder` and kills it once it has told of frame `moment`. Returns the progress
// that was stored for certain before the kill: a value counts once the driver has said anything after it, because
// the game writes the store before it goes on. Nothing when the driver ended before that moment.
std::optional<std::map<std::string, int>> PlayAndKill(const std::string& recording, const std::string& dataFolder,
                                                      long moment) {
  std::vector<std::string> arguments{BuildPath("wardling-drive"), "--data", dataFolder};
  const std::string played = bake::ReadFile(recording);
  std::istringstream header(played.substr(0, played.find('\n')));
  for (std::string word; header >> word;) {
    if (word != "#" && word != "args:") arguments.push_back(word);
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, recording.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&files, output[0]);
  posix_spawn_file_actions_addclose(&files, output[1]);
  pid_t game = -1;
  const int spawned = posix_spawn(&game, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  close(output[1]);
  if (spawned != 0) throw std::runtime_error("the driver did not start");

  std::map<std::string, int> earned, told;
  FILE* lines = fdopen(output[0], "r");
  char* line = nullptr;
  size_t size = 0;
  bool reached = false;
  while (!reached && getline(&line, &size, lines) > 0) {
    for (const auto& [key, value] : told) earned[key] = value;
    told.clear();
    const auto record = Json::Parse(line);
    if (!record) continue;
    reached = (*record)["frame"].AsInt() >= moment;
    const std::string key = (*record)["key"].AsString();
    if (!reached && (*record)["kind"].AsString() == "store" && std::ranges::count(kEarnedKeys, key) > 0)
      told[key] = (*record)["value"].AsInt();
  }
  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);
  std::free(line);
  std::fclose(lines);
  return reached ? std::optional(earned) : std::nullopt;
}

// The game is killed at random moments of the campaign. Each time the next start must work, from the logo to a lobby
// that has given every reward due, and keep all that had been earned.
TEST_F(CampaignTest, KilledAtAnyMomentLosesNothingEarned) {
  Begin("");
  PlayOn(kChaptersInACycle);
  const std::string recording = SaveRecording("killed/campaign");
  const long frames = FramesOf(recording);
  driver.reset();

  // One moment in each equal stretch of the campaign, so that a few kills are spread over all of it.
  RandomStream random(launch.options.seed);
  const int kills = Kills();
  for (int kill = 0; kill < kills; ++kill) {
    const long moment =
        1 + random.Range(static_cast<int>(frames * kill / kills), static_cast<int>(frames * (kill + 1) / kills));
    SCOPED_TRACE(Format("killed at frame {0}", moment));
    const TemporaryFolder install;
    const auto earned = PlayAndKill(recording, install.path, moment);
    ASSERT_TRUE(earned) << "the driver ended before that frame";

    launch.options.dataFolder = install.path;
    Forget();
    Begin("");
    PlayOn(0);
    for (const auto& [key, value] : *earned) EXPECT_GE(Stored(key), value) << key;
    const int clears = Stored("Wardling_contents_clear_count");
    EXPECT_EQ(Stored("Wardling_hero_count"), HeroesAfter(clears));
    EXPECT_EQ(Stored("Wardling_medal_count"), MedalsAfter(clears));
    for (const auto& file : std::filesystem::directory_iterator(install.path))
      EXPECT_FALSE(file.path().filename().string().starts_with("store.damaged")) << file.path();
    driver.reset();  // before its data folder goes
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace tests
