// The real program in a real window, on a virtual display that xdotool works.
#include <chrono>
#include <filesystem>
#include <span>
#include <thread>

#include "platform/core/screen.h"
#include "platform/net/json.h"
#include "tests/support/picture_test.h"
#include "tests/support/real_window.h"
#include "tools/bake/files.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kScene = "dragged_ball";

// Compares the game running as a separate process with the same scene in the test's own driver.
class RealWindow : public GameTest {
 protected:
  void StartDisplay() { screen.emplace(folder); }

  // The driver's picture is taken once and the window is polled against it, since the other
  // process draws in its own time.
  bool ComesToShowTheDriversPicture() const {
    const Texture shot = TakeScreenshot();
    return Eventually([&] { return screen->Shows(shot); });
  }

  // Looks at one pixel, x 585 and y 550, for the button's exact colour. It does not wait, so
  // callers poll it.
  bool ShowsThePlayButton() const {
    const VirtualDisplay::Bgrx seen = screen->Pixels()[550 * screen->Width() + 585];
    return seen.r == 0xff && seen.g == 0x5a && seen.b == 0x5a;
  }

  TemporaryFolder temporary;
  // Members are initialised in the order declared: this needs temporary, and game needs this.
  fs::path folder = temporary.path;
  std::string game = CopyOfTheGame(folder, "test-content");  // with the tests' content
  // Stays empty until StartDisplay, so a test can run without a display. Being last, it is
  // destroyed first, before the temporary folder it was given.
  std::optional<VirtualDisplay> screen;
};

TEST_F(RealWindow, AfterHidingAndResizingADraggedSpriteLooksAsInTheDriver) {
  StartDisplay();
  Process window(screen->Game(game, folder / "data", {"--scene", kScene}));
  Open(kScene);
  ASSERT_TRUE(ComesToShowTheDriversPicture());

  // Moving the window to 0, 0 makes its coordinates equal the display's, so the mouse positions
  // below also fit the driver.
  screen->Xdotool("search --name ^Wardling$ windowunmap --sync windowsize 960 540 windowmove 0 0 windowmap --sync");
  Screen::Resize(960, 540);
  ASSERT_TRUE(ComesToShowTheDriversPicture());

  screen->Xdotool("mousemove 260 190 mousedown 1 mousemove 710 415");
  driver->Down({260, 190});
  driver->Move({710, 415});
  driver->Up();
  // Proves that the drag moved the ball; otherwise two pictures of an unmoved ball would match and
  // the test would pass.
  ASSERT_NEAR(Find("Ball")->Position().x, 3, 0.01);
  EXPECT_TRUE(ComesToShowTheDriversPicture());
  screen->Xdotool("mouseup 1");
  EXPECT_EQ(window.Stop(), 0);
}

TEST_F(RealWindow, WithoutADisplayItSaysSoAndFails) {
  // The shell takes game as $0 and folder as $1. Pointing XDG_RUNTIME_DIR at the test's folder
  // also keeps a default Wayland socket from being found.
  const std::string output = bake::Run(
      {"sh", "-c",
       R"(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$1" "$0" --scene Blank --data "$1"; echo $?)",
       game, folder});
  EXPECT_EQ(output, "wardling: There is no display to open a window on.\n1\n");
}

TEST_F(RealWindow, TheGameStartsPlayLeavesHomeAndASecondStartFindsWhatTheFirstStored) {
  StartDisplay();
  for (const int nextRun : {2, 3}) {
    // The previous run's picture must be gone first, or its button would be taken for the new
    // window's.
    ASSERT_TRUE(Eventually([this] { return !ShowsThePlayButton(); }));
    Process window(screen->Game(game, folder / "data"));
    ASSERT_TRUE(Eventually([this] { return ShowsThePlayButton(); }));
    screen->Xdotool("mousemove 640 550 click 1");
    EXPECT_TRUE(Eventually([this] { return !ShowsThePlayButton(); }));
    EXPECT_EQ(window.Stop(), 0);
    // Both runs share one data folder, so the count reads 2 after the first and 3 after the
    // second. It is read once the process has stopped.
    EXPECT_EQ(Json::Parse(bake::ReadFile(folder / "data/store.json")).value_or(Json())["review_count"].AsInt(),
              nextRun);
  }
}

// The sound card is a file here: 48 kHz, two channels of floats. The home screen plays only its tune; in the lobby the
// heroes speak over theirs.
TEST_F(RealWindow, TheMixIsNeitherSilentNorClippedAndSpeechStandsClearOfTheMusic) {
  // Counts floats over both channels: 96000 a second, and so 9600 in a tenth of a second.
  constexpr int kRate = 48000 * 2;
  constexpr int kWindow = kRate / 10;
  StartDisplay();
  const fs::path sound = folder / "sound.raw";
  // The number of floats written so far, which doubles as a position in the recording; 0 until the
  // file exists.
  const auto heard = [&] { return fs::exists(sound) ? static_cast<long>(fs::file_size(sound) / sizeof(float)) : 0L; };
  Process window(
      screen->Game(game, folder / "data", {}, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound.string()}));
  ASSERT_TRUE(Eventually([this] { return ShowsThePlayButton(); }));
  const long homeFrom = heard();
  std::this_thread::sleep_for(4s);
  // Taken before the click, so the stretch from homeFrom to here holds the home screen alone.
  const long lobbyFrom = heard();
  screen->Xdotool("mousemove 640 550 click 1");
  ASSERT_TRUE(Eventually([&] { return heard() > lobbyFrom + 20L * kRate; }));
  EXPECT_EQ(window.Stop(), 0);

  const std::string file = bake::ReadFile(sound);
  // The span points into file, which must outlive it. A partly written last float is left out.
  const std::span samples(reinterpret_cast<const float*>(file.data()), file.size() / sizeof(float));
  // The loudness of each tenth of a second between two points.
  const auto loudness = [&](long from, long to) {
    std::vector<float> levels;
    // An incomplete last window is dropped, so a stretch shorter than a tenth of a second gives no
    // levels at all.
    for (long start = from; start + kWindow <= to; start += kWindow) {
      double sum = 0;
      for (long i = start; i < start + kWindow; ++i) sum += double(samples[i]) * samples[i];
      levels.push_back(static_cast<float>(std::sqrt(sum / kWindow)));
    }
    // Sorting lets an index pick a percentile: of 200 levels, index 100 is the middle one and
    // index 180 has only about a tenth above it, where speech should show.
    std::ranges::sort(levels);
    return levels;
  };
  // The projection compares magnitudes but max returns the sample with its sign, hence the abs in
  // the check. The 20 seconds awaited above ensure that the range is not empty.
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
