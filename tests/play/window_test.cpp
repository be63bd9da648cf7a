// One whole chapter in the real program, by pointer events on a real window. A child plays in the driver from the logo,
// through the home screen and the lobby, through the first chapter and back to the lobby; the same presses are then
// made at the same moments on the window, and the window must come to the same end.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ranges>
#include <thread>

#include "platform/core/time.h"
#include "platform/net/json.h"
#include "platform/render/screenshot.h"
#include "platform/store/store.h"
#include "tests/play/players/lobby.h"
#include "tests/play/players/play_test_base.h"
#include "tests/support/real_window.h"
#include "tools/bake/files.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kChapter = "ForeignBody";
// A screen that keeps this still for so many frames has come to rest.
constexpr long kRestFrames = 9;

// The window is small, since a software renderer on a busy machine must still keep up with the game's frame rate.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

// The screen seen at every fourth pixel each way.
class Glance {
 public:
  static constexpr int kStep = 4;
  static constexpr int kColumns = kWidth / kStep;
  static constexpr int kRows = kHeight / kStep;

  // The driver's pictures are stored bottom row first.
  static Glance Of(const Texture& shot) {
    Glance glance;
    for (int y = 0; y < kRows; ++y) {
      for (int x = 0; x < kColumns; ++x) {
        const Pixel pixel = shot.At(x * kStep, shot.Height() - 1 - y * kStep);
        glance._colours.push_back({pixel.r, pixel.g, pixel.b});
      }
    }
    return glance;
  }

  static Glance Of(const VirtualDisplay& screen) {
    const std::span<const VirtualDisplay::Bgrx> pixels = screen.Pixels();
    Glance glance;
    for (int y = 0; y < kRows; ++y) {
      for (int x = 0; x < kColumns; ++x) {
        const VirtualDisplay::Bgrx pixel = pixels[y * kStep * screen.Width() + x * kStep];
        glance._colours.push_back({pixel.r, pixel.g, pixel.b});
      }
    }
    return glance;
  }

  // The share of pixels that differ by more than rounding.
  double Unlike(const Glance& other) const {
    constexpr int kRounding = 24;
    const auto differ = std::ranges::count_if(std::views::iota(size_t{0}, _colours.size()), [&](size_t i) {
      const auto& [r, g, b] = _colours[i];
      const auto& [otherR, otherG, otherB] = other._colours[i];
      return std::abs(r - otherR) + std::abs(g - otherG) + std::abs(b - otherB) > kRounding;
    });
    return static_cast<double>(differ) / static_cast<double>(_colours.size());
  }

  // Alike but for rounding, and for the odd edge that the two drew otherwise.
  static constexpr double kAlike = 0.005;
  bool LooksLike(const Glance& other) const { return Unlike(other) <= kAlike; }

  bool IsBlack() const {
    return std::ranges::all_of(_colours, [](const auto& colour) { return colour == std::array<uint8_t, 3>{}; });
  }

 private:
  std::vector<std::array<uint8_t, 3>> _colours;
};

// What the driver showed at the end of some of its frames: after each scene began, and before each press.
class Timeline {
 public:
  static constexpr long kAfterScene = 60;
  static constexpr long kBeforePress = 30;

  void Add(long frame, const Glance& glance) {
    if (_pictures.contains(frame - 1) && _pictures[frame - 1]->LooksLike(glance)) {
      _pictures[frame] = _pictures[frame - 1];
    } else {
      _pictures[frame] = std::make_shared<const Glance>(glance);
    }
  }

  // The frame at whose end a new picture came, if `seen` is that picture and no other within `reach` of `around`.
  std::optional<long> Changed(const Glance& seen, long around, long reach) const {
    std::optional<long> first;
    for (auto picture = _pictures.lower_bound(around - reach);
         picture != _pictures.end() && picture->first <= around + reach; ++picture) {
      const auto [frame, glance] = *picture;
      const auto before = _pictures.find(frame - 1);
      if (before == _pictures.end() || before->second == glance || !seen.LooksLike(*glance)) continue;
      if (first) return std::nullopt;
      first = frame;
    }
    return first;
  }

  const Glance& Last() const { return *_pictures.rbegin()->second; }
  // The picture last kept at or before the end of `frame`.
  const Glance& At(long frame) const { return *std::prev(_pictures.upper_bound(frame))->second; }

  // Whether a picture kept after the end of `after` and before that of `frame` was unlike the picture of `frame`.
  bool ChangedBefore(long after, long frame) const {
    const Glance& last = At(frame);
    return std::any_of(_pictures.upper_bound(after), _pictures.lower_bound(frame),
                       [&](const auto& picture) { return !picture.second->LooksLike(last); });
  }

 private:
  std::map<long, std::shared_ptr<const Glance>> _pictures;
};

// One command of the recording, which the game takes in the frame after `frame`.
struct Move {
  long frame;
  std::string xdotool;  // none for a wait
  bool presses = false;
  bool changes = false;  // whether the driver's screen changed between the last press and this one
  bool still = false;    // whether the driver's screen had come to rest before this press
};

// The driver's pointer commands as xdotool's.
std::string AsXdotool(const std::string& command) {
  const std::vector<std::string> words = Split(command, ' ');
  if (words[0] == "down") return Format("mousemove {0} {1} mousedown 1\n", words[1], words[2]);
  if (words[0] == "move") return Format("mousemove {0} {1}\n", words[1], words[2]);
  if (words[0] == "up") return "mouseup 1\n";
  if (words[0] == "wait") return {};
  throw std::runtime_error("a child at a window cannot \"" + command + '"');
}

// Where the window is in the driver's frames. The game's clock keeps up with the real one, but for frames so slow that
// it lets time go, as in a long load; so the window is found again in each new picture that it shows.
class Follower {
 public:
  Follower(const VirtualDisplay& screen, const Timeline& timeline) : _screen(screen), _timeline(timeline) {}

  // The first picture ends the first frame.
  bool Start() {
    if (!Eventually([&] { return !Glance::Of(_screen).IsBlack(); })) return false;
    _at = {1, Clock::now()};
    _resting = Glance::Of(_screen);
    return true;
  }

  // Until the game has shown the picture of `frame`. A busy machine slows the window's frames, and a press made while
  // the last one still plays out would be lost. Where the window was found lately, its clock is to be trusted; else a
  // press waits for the picture that the driver showed before it, and where the driver's screen changed since the last
  // press, for a change before that picture. Where the picture never comes, as where clouds drift on their own clock
  // apart from the driver's, it is enough that the window's screen is near it and has come to rest. A press held back
  // for long would let idle hints come that the driver never had, and their random picks would part the two games; so
  // a press waits long only where the window still moves while the driver's screen had come to rest.
  void WaitFor(const Move& move) {
    if (move.presses && !_awaited) Await(move);
    for (;;) {
      Look();
      const Clock::time_point due = When(move.frame + kLate) + 1ms;
      const Clock::time_point now = Clock::now();
      const bool ready = _shown || now - _foundAt <= kTrusted;
      const bool behind = move.still && now - _restingSince < kAtRest;
      const Clock::duration patience = behind ? kPatience : kPatienceAtRest;
      if (now >= due && (!move.presses || ready || now >= due + patience)) {
        if (move.presses) Pressed(now, due);
        return;
      }
      std::this_thread::sleep_for(now < due ? std::min<Clock::duration>(due - now, 2ms) : 2ms);
    }
  }

  // The press to wait for once the present one has been made.
  void Await(const Move& press) {
    _awaited = &_timeline.At(press.frame);
    _changed = !press.changes;
    _shown = false;
  }

  int Found() const { return _found; }
  // Presses made on time, held back for their picture, and made without it.
  std::string Presses() const {
    return Format("{0} on time, {1} held back, {2} without their picture", _onTime, _heldBack, _unseen);
  }

 private:
  static constexpr Clock::duration kFrame = std::chrono::duration_cast<Clock::duration>(1s) / Time::kFrameRate;
  static constexpr long kNear = 6;
  static constexpr long kFar = 60;
  // A press a frame late does what the driver's did; a press a frame early may come before its button is ready.
  static constexpr long kLate = 1;
  static constexpr Clock::duration kPatience = 3s;
  static constexpr Clock::duration kPatienceAtRest = 300ms;
  static constexpr Clock::duration kTrusted = 10 * kFrame;
  static constexpr Clock::duration kAtRest = kRestFrames * kFrame;
  static constexpr double kNearby = 0.03;
  static constexpr Clock::duration kToMeasure = 250ms;
  static constexpr double kSlowest = 0.05;

  static double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

  Clock::time_point When(long frame) const {
    return _at.time + std::chrono::duration_cast<Clock::duration>((frame - _at.frame) * kFrame / _rate);
  }

  void Pressed(Clock::time_point now, Clock::time_point due) {
    const bool trusted = now - _foundAt <= kTrusted;
    ++(_shown || trusted ? (now > due + kFrame ? _heldBack : _onTime) : _unseen);
    _awaited = nullptr;
    // What follows a press keeps its distance from it.
    if (now > due) _at = {_at.frame, _at.time + (now - due)};
  }

  void Look() {
    const Clock::time_point now = Clock::now();
    const long around = _at.frame + static_cast<long>(_rate * static_cast<double>((now - _at.time) / kFrame));
    const Glance seen = Glance::Of(_screen);
    if (!seen.LooksLike(_resting)) {
      _resting = seen;
      _restingSince = now;
    }
    if (_awaited) {
      const double unlike = seen.Unlike(*_awaited);
      const bool alike = unlike <= Glance::kAlike;
      const bool near = unlike <= kNearby && now - _restingSince >= kAtRest;
      _shown = _shown || (_changed && (alike || near));
      _changed = _changed || !alike;
    }
    // Near where it should be, as a picture may come again in a few frames; further only after a long frame.
    auto changed = _timeline.Changed(seen, around, kNear);
    if (!changed) changed = _timeline.Changed(seen, around, kFar);
    if (!changed || *changed == _lastChange) return;
    _lastChange = *changed;
    // A window so busy that its frames are longer than the longest that its clock follows plays slower than real time.
    if (const Clock::duration since = now - _at.time; since >= kToMeasure && *changed > _at.frame) {
      const double measured = static_cast<double>(*changed - _at.frame) * Seconds(kFrame) / Seconds(since);
      _rate = std::clamp((_rate + measured) / 2, kSlowest, 1.0);
    }
    _at = {*changed, now};
    _foundAt = now;
    ++_found;
  }

  const VirtualDisplay& _screen;
  const Timeline& _timeline;
  // Where the window was last found: the end of that frame was shown then. Its clock runs at `_rate` of the real one.
  struct Seen {
    long frame;
    Clock::time_point time;
  } _at;
  double _rate = 1;
  long _lastChange = 0;
  int _found = 0;
  Clock::time_point _foundAt;
  Glance _resting;  // what the window has shown, give or take rounding, since `_restingSince`
  Clock::time_point _restingSince;
  const Glance* _awaited = nullptr;  // the picture before the next press
  bool _changed = false, _shown = false;
  int _onTime = 0, _heldBack = 0, _unseen = 0;
};

std::string KeepPicture(const VirtualDisplay& screen) {
  const std::string file = BuildPath("plays/failed/window.png");
  fs::create_directories(fs::path(file).parent_path());
  screen.Shot().SavePng(file);
  return file;
}

class WindowTest : public PlayTest {
 protected:
  // A child who lets each move play out before the next, so that no press meets a button that is only just ready: the
  // window is found again at every new picture, and can still be a frame or two from the driver.
  static constexpr float kSettle = 0.4f;

  // Home, the lobby's chapter, and back to the lobby once it has been cleared and the lobby has settled.
  void PlayTheChapter() {
    const Chapter& chapter = ChapterIn(kEntrances[ChapterNumber(kChapter)].second);
    bool entered = false;
    const Turn turn = [&](Player& player) {
      if (Scene() == kHomeScene) return player.Tap("Canvas/Play");
      if (Scene() == kLobbyScene) {
        LobbyPlayer lobby(player);
        return !entered && lobby.IsArmed() && (entered = lobby.Enter(kChapter));
      }
      const auto stage = chapter.stages.find(Stage());
      if (stage == chapter.stages.end() || !stage->second(player)) return false;
      player.Wait(kSettle);
      return true;
    };
    PlayUntil(turn, [&] { return entered && Scene() == kLobbyScene && LobbyPlayer(*child).IsArmed(); });
    child->Wait(1);
  }

  // Plays `recording` again from a fresh install, looking at the screen after scene changes and before presses.
  std::vector<Move> Replay(const std::string& recording) {
    launch.options.dataFolder = replayFolder.path;
    Begin("");
    std::vector<std::string> lines = Split(recording, '\n');
    lines.erase(lines.begin());  // the options
    std::erase(lines, "");
    lines.emplace_back("down");  // the end, which is looked at as a press is
    long sceneBegan = 1;
    timeline.Add(Time::Frame(), Glance::Of(TakeScreenshot()));
    std::vector<Move> moves;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      moves.push_back({Time::Frame(), AsXdotool(lines[i]), lines[i].starts_with("down")});
      const bool pressesNext = lines[i + 1].starts_with("down");
      if (!lines[i].starts_with("wait ")) {
        driver->Run(lines[i]);
        continue;
      }
      for (long left = ParseLong(lines[i].substr(5)).value_or(0); left > 0; --left) {
        driver->Wait(1);
        if (records.back().kind == "scene" && records.back().frame == Time::Frame()) sceneBegan = Time::Frame();
        if (Time::Frame() - sceneBegan <= Timeline::kAfterScene || (pressesNext && left <= Timeline::kBeforePress)) {
          timeline.Add(Time::Frame(), Glance::Of(TakeScreenshot()));
        }
      }
    }
    moves.push_back({Time::Frame(), {}});
    long lastPress = 0;
    for (Move& move : moves | std::views::filter(&Move::presses)) {
      move.changes = timeline.ChangedBefore(lastPress, move.frame);
      move.still = !timeline.ChangedBefore(move.frame - kRestFrames, move.frame);
      lastPress = move.frame;
    }
    for (const std::string& key : kEarnedKeys) earned[key] = Store::GetInt(key);
    return moves;
  }

  TemporaryFolder replayFolder;
  Timeline timeline;
  std::map<std::string, int> earned;
};

TEST_F(WindowTest, TheFirstChapterIsPlayedToItsClearByThePointerAlone) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "too slow under the sanitizers to keep up with a real window";
#endif
  launch.options.width = kWidth;
  launch.options.height = kHeight;
  Begin("");
  PlayTheChapter();
  const std::vector<Move> moves = Replay(bake::ReadFile(SaveRecording("window")));
  ASSERT_EQ(earned["Wardling_contents_clear_count"], 1);

  const TemporaryFolder folder;
  const std::string game = CopyOfTheGame(folder.path, "content");
  const VirtualDisplay screen(folder.path, kWidth, kHeight);
  const std::vector<std::string> options{"--seed", std::to_string(launch.options.seed), "--size",
                                         Format("{0}x{1}", kWidth, kHeight)};
  Process window(screen.Game(game, folder.path + "/data", options));
  Process mouse({"env", screen.Variable(), "xdotool", "-"}, true);
  Follower follower(screen, timeline);
  ASSERT_TRUE(follower.Start());
  for (auto move = moves.begin(); move != moves.end(); ++move) {
    follower.WaitFor(*move);
    if (!move->xdotool.empty()) mouse.Send(move->xdotool);
    const auto next = std::find_if(move + 1, moves.end(), std::mem_fn(&Move::presses));
    if (move->presses && next != moves.end()) follower.Await(*next);
  }
  // Clouds drift and children fidget apart from the driver's, on their own clocks.
  constexpr double kSameScreen = 0.1;
  double unlike = 1;
  EXPECT_TRUE(Eventually([&] { return (unlike = Glance::Of(screen).Unlike(timeline.Last())) <= kSameScreen; }))
      << "the window did not come back to the lobby as the driver did: " << unlike * 100 << "% of it is unlike, in "
      << KeepPicture(screen);
  std::printf(
      "The window was found again in %d new pictures, its presses were %s, and at the end %.1f%% of it was "
      "unlike the driver's.\n",
      follower.Found(), follower.Presses().c_str(), unlike * 100);
  mouse.Stop();
  EXPECT_EQ(window.Stop(), 0);

  const Json stored = Json::Parse(bake::ReadFile(folder.path + "/data/store.json")).value_or(Json());
  for (const std::string& key : kEarnedKeys) EXPECT_EQ(stored[key].AsInt(), earned[key]) << key;
}

}  // namespace
}  // namespace tests
