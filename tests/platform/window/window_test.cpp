// The real program in a real window, on a virtual display that xdotool works.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <span>
#include <thread>

#include "platform/core/screen.h"
#include "platform/net/json.h"
#include "tests/support/picture_test.h"
#include "tools/bake/files.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kScene = "dragged_ball";

// A program that runs beside the test.
class Process {
 public:
  explicit Process(std::vector<std::string> command) {
    std::vector<char*> words(command.size() + 1);
    std::ranges::transform(command, words.begin(), [](std::string& word) { return word.data(); });
    if (posix_spawnp(&_id, words[0], nullptr, nullptr, words.data(), environ) != 0) {
      throw std::runtime_error("cannot run " + command[0]);
    }
  }
  Process(const Process&) = delete;
  ~Process() { Stop(); }

  // Asks it to end, and gives its wait status.
  int Stop() {
    int status = 0;
    if (_id != 0 && kill(_id, SIGTERM) == 0) waitpid(_id, &status, 0);
    _id = 0;
    return status;
  }

 private:
  pid_t _id = 0;
};

bool Eventually(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(30ms);
  }
  return true;
}

class RealWindow : public GameTest {
 protected:
  // A copy of the program finds the tests' content beside it.
  RealWindow() {
    fs::copy_file(BuildPath("wardling"), game);
    fs::create_directory_symlink(BuildPath("test-content"), folder / "content");
  }

  void StartDisplay() {
    const fs::path number = folder / "display";
    _server.emplace(std::vector<std::string>{
        "sh", "-c", R"(exec Xvfb -displayfd 3 -noreset -nocursor -screen 0 1280x720x24 -fbdir "$0" 3>"$1")", folder,
        number});
    ASSERT_TRUE(Eventually([&] { return fs::exists(number) && bake::ReadFile(number).ends_with('\n'); }));
    display = "DISPLAY=:" + Split(bake::ReadFile(number), '\n').front();
  }

  void Xdotool(const std::string& words) const { bake::Run(Split("env " + display + " xdotool " + words, ' ')); }

  // The display's file ends with its pixels: blue first, from the top left.
  bool DisplayShows(const Texture& shot) const {
    const std::string file = bake::ReadFile(folder / "Xvfb_screen0");
    const auto* pixels = reinterpret_cast<const Pixel*>(file.data() + file.size()) - 1280L * 720;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) {
        const Pixel seen = pixels[y * 1280 + x];
        const Pixel drawn = shot.At(x, shot.Height() - 1 - y);
        if (std::abs(seen.b - drawn.r) + std::abs(seen.g - drawn.g) + std::abs(seen.r - drawn.b) > 12) return false;
      }
    }
    return true;
  }

  bool ComesToShowTheDriversPicture() const {
    const Texture shot = TakeScreenshot();
    return Eventually([&] { return DisplayShows(shot); });
  }

  TemporaryFolder temporary;
  fs::path folder = temporary.path;
  std::string game = folder / "wardling";
  std::string display;

 private:
  std::optional<Process> _server;
};

TEST_F(RealWindow, AfterHidingAndResizingADraggedSpriteLooksAsInTheDriver) {
  ASSERT_NO_FATAL_FAILURE(StartDisplay());
  Process window({"env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", game, "--scene", kScene, "--data",
                  folder / "data"});
  Open(kScene);
  ASSERT_TRUE(ComesToShowTheDriversPicture());

  Xdotool("search --name ^Wardling$ windowunmap --sync windowsize 960 540 windowmove 0 0 windowmap --sync");
  Screen::Resize(960, 540);
  ASSERT_TRUE(ComesToShowTheDriversPicture());

  Xdotool("mousemove 260 190 mousedown 1 mousemove 710 415");
  driver->Down({260, 190});
  driver->Move({710, 415});
  driver->Up();
  ASSERT_NEAR(Find("Ball")->Position().x, 3, 0.01);
  EXPECT_TRUE(ComesToShowTheDriversPicture());
  Xdotool("mouseup 1");
  EXPECT_EQ(window.Stop(), 0);
}

TEST_F(RealWindow, WithoutADisplayItSaysSoAndFails) {
  const std::string output = bake::Run(
      {"sh", "-c",
       R"(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$1" "$0" --scene Blank --data "$1"; echo $?)",
       game, folder});
  EXPECT_EQ(output, "wardling: There is no display to open a window on.\n1\n");
}

TEST_F(RealWindow, TheGameStartsPlayLeavesHomeAndASecondStartFindsWhatTheFirstStored) {
  ASSERT_NO_FATAL_FAILURE(StartDisplay());
  const auto showsThePlayButton = [this] {
    const std::string file = bake::ReadFile(folder / "Xvfb_screen0");
    const Pixel seen = (reinterpret_cast<const Pixel*>(file.data() + file.size()) - 1280L * 720)[550 * 1280 + 585];
    return seen.b == 0xff && seen.g == 0x5a && seen.r == 0x5a;
  };
  for (const int nextRun : {2, 3}) {
    ASSERT_TRUE(Eventually([&] { return !showsThePlayButton(); }));
    Process window({"env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", game, "--data", folder / "data"});
    ASSERT_TRUE(Eventually(showsThePlayButton));
    Xdotool("mousemove 640 550 click 1");
    EXPECT_TRUE(Eventually([&] { return !showsThePlayButton(); }));
    EXPECT_EQ(window.Stop(), 0);
    EXPECT_EQ(Json::Parse(bake::ReadFile(folder / "data/store.json")).value_or(Json())["review_count"].AsInt(),
              nextRun);
  }
}

// The sound card is a file here: 48 kHz, two channels of floats. The home screen plays only its tune; in the lobby the
// heroes speak over theirs.
TEST_F(RealWindow, TheMixIsNeitherSilentNorClippedAndSpeechStandsClearOfTheMusic) {
  constexpr int kRate = 48000 * 2;
  constexpr int kWindow = kRate / 10;
  ASSERT_NO_FATAL_FAILURE(StartDisplay());
  const fs::path sound = folder / "sound.raw";
  const auto heard = [&] { return fs::exists(sound) ? static_cast<long>(fs::file_size(sound) / sizeof(float)) : 0L; };
  Process window({"env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound.string(),
                  game, "--data", folder / "data"});
  const auto showsThePlayButton = [this] {
    const std::string file = bake::ReadFile(folder / "Xvfb_screen0");
    const Pixel seen = (reinterpret_cast<const Pixel*>(file.data() + file.size()) - 1280L * 720)[550 * 1280 + 585];
    return seen.b == 0xff && seen.g == 0x5a && seen.r == 0x5a;
  };
  ASSERT_TRUE(Eventually(showsThePlayButton));
  const long homeFrom = heard();
  std::this_thread::sleep_for(4s);
  const long lobbyFrom = heard();
  Xdotool("mousemove 640 550 click 1");
  ASSERT_TRUE(Eventually([&] { return heard() > lobbyFrom + 20L * kRate; }));
  EXPECT_EQ(window.Stop(), 0);

  const std::string file = bake::ReadFile(sound);
  const std::span samples(reinterpret_cast<const float*>(file.data()), file.size() / sizeof(float));
  // The loudness of each tenth of a second between two points.
  const auto loudness = [&](long from, long to) {
    std::vector<float> levels;
    for (long start = from; start + kWindow <= to; start += kWindow) {
      double sum = 0;
      for (long i = start; i < start + kWindow; ++i) sum += double(samples[i]) * samples[i];
      levels.push_back(static_cast<float>(std::sqrt(sum / kWindow)));
    }
    std::ranges::sort(levels);
    return levels;
  };
  const float peak = std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
  EXPECT_LT(std::abs(peak), 0.99f) << "clipped";
  const std::vector<float> tune = loudness(homeFrom, lobbyFrom);
  const std::vector<float> lobby = loudness(lobbyFrom, static_cast<long>(samples.size()));
  ASSERT_FALSE(tune.empty());
  ASSERT_FALSE(lobby.empty());
  const float music = tune[tune.size() / 2];
  EXPECT_GT(music, 0.005f) << "the home screen's tune is silent";
  // Speech that stands clear of the music is at least twice as loud as the music alone.
  EXPECT_GT(lobby[lobby.size() * 9 / 10], 2 * music) << "the heroes' words drown in the music";
}

}  // namespace
}  // namespace tests
