// Every scene, handled by a child who presses anything: random taps and drags, a second finger, the back key, pauses,
// a turned screen and a lost network. Nothing may go wrong, and afterwards the way out still works.
//
// WARDLING_MISCHIEF_SECONDS=2400 makes a long run (in each scene); under build/sanitize the whole table then takes ten
// hours of game time.
#include <cstdlib>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "tests/play/players/play_test_base.h"

namespace tests {
namespace {

// Logged, as it should be, when a stage or scene changes while the network is off.
constexpr std::string_view kNoNetwork = "The network is not reachable";
constexpr std::string_view kQuittingButton = "PopupManager/PopupCanvas/PopupRoot/Exception/Confirm";

struct Visit {
  std::string scene, child;
  std::string wayOut;  // where the back key leads once the mischief is over; empty when it may quit the game
};

void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.scene; }

std::vector<Visit> AllVisits() {
  std::vector<Visit> visits = {
      {"1.Logo", "", ""}, {kHomeScene, "", ""}, {kLobbyScene, "", kHomeScene}, {kRewardScene, "", kLobbyScene}};
  for (const Chapter& chapter : Chapters()) {
    if (chapter.content.empty()) visits.push_back({chapter.scene, chapter.children[0], kLobbyScene});  // as shipped
  }
  return visits;
}

float MischiefSeconds() {
  constexpr float kInEachScene = 40;
  const char* seconds = std::getenv("WARDLING_MISCHIEF_SECONDS");
  return seconds ? static_cast<float>(ParseInt(seconds).value_or(0)) : kInEachScene;
}

class MischiefTest : public PlayTest, public testing::WithParamInterface<Visit> {
 protected:
  // Every command goes through the driver's own language, so that what went wrong can be played again.
  void Do(const std::string& command) {
    _recording += command + '\n';
    if (!driver->Run(command)) FAIL() << "the driver refused " << command;
    if (Device::IsQuitting()) Restart();  // which the quitting popups may do
    std::vector<std::string> errors = TakeErrors();
    std::erase_if(errors, [](const std::string& error) { return error.find(kNoNetwork) != std::string::npos; });
    if (!errors.empty()) {
      const std::string saved = SaveMischief();
      FAIL() << testing::PrintToString(errors) << "\n  in " << Scene() << " at frame " << Time::Frame()
             << "\n  played so far: " << saved;
    }
  }

  // A new game starts on a new clock, the right way up and online.
  void Restart() {
    _framesBefore += Time::Frame();
    Begin(GetParam().scene, GetParam().child);
    _width = 1280;
    _height = 720;
    _paused = _offline = false;
    _recording += "# the game quit and was started again\n";
  }

  long FramesPlayed() const { return _framesBefore + Time::Frame(); }

  std::string Point() { return Format("{0} {1}", _random.Range(0, _width), _random.Range(0, _height)); }

  void OneMischief();
  void LeaveByTheBackKey();
  std::string SaveMischief() const;

  RandomStream _random{std::hash<std::string>()(GetParam().scene)};
  int _width = 1280, _height = 720;
  bool _paused = false, _offline = false;
  long _framesBefore = 0;  // in the games before this one
  std::string _recording;
};

void MischiefTest::OneMischief() {
  constexpr int kShapes[][2] = {{1280, 720}, {1024, 768}, {1560, 720}, {720, 1280}};
  const float roll = _random.Value();
  if (_paused) {
    // A paused game hears nothing but its resumption.
    Do(Format("wait {0}", _random.Range(1, 120)));
    Do("resume");
    _paused = false;
  } else if (roll < 0.45f) {
    Do("down " + Point());
    Do("up");
  } else if (roll < 0.75f) {
    Do("down " + Point());
    for (int step = _random.Range(1, 12); step > 0; --step) Do("move " + Point());
    Do("up");
  } else if (roll < 0.80f) {
    // A second finger while the first is down.
    Do("down " + Point());
    Do("second " + Point());
    Do("move " + Point());
    Do("second up");
    Do("up");
  } else if (roll < 0.81f) {
    // Out of the scene, most likely; the child comes straight back in.
    Do("back");
    Do(Format("wait {0}", 3 * Time::kFrameRate));
    if (!GetParam().wayOut.empty() && Scene() != GetParam().scene) Restart();
  } else if (roll < 0.84f) {
    Do("pause");
    _paused = true;
  } else if (roll < 0.88f) {
    const auto& shape = kShapes[_random.Range(0, static_cast<int>(std::size(kShapes)))];
    _width = shape[0];
    _height = shape[1];
    Do(Format("size {0} {1}", _width, _height));
  } else if (roll < 0.92f) {
    _offline = !_offline;
    Do(_offline ? "network off" : "network on");
  } else {
    Do(Format("wait {0}", _random.Range(1, 5 * Time::kFrameRate)));
  }
}

// The device comes back to what it was, and one press of the back key leads out of the scene.
void MischiefTest::LeaveByTheBackKey() {
  constexpr int kMostFrames = 15 * Time::kFrameRate;
  if (_paused) Do("resume");
  if (_offline) Do("network on");
  Do("size 1280 720");
  if (GetParam().wayOut.empty() || Scene() == GetParam().wayOut) return;
  // Let a scene change that the mischief began come to an end, and find the way out from where the child is now.
  Do(Format("wait {0}", 3 * Time::kFrameRate));
  const std::string from = Scene();
  if (from == kHomeScene || from == "1.Logo" || from == "2.Splash") return;
  if (drive::Driver::Look(kQuittingButton)) {
    // A change came while the network was off, and the popup's only way out is its button, once it has come in. Two
    // changes may have stacked two of them.
    std::optional<ObjectReport> button;
    for (int frame = 0; frame < 3 * Time::kFrameRate && !button; ++frame) {
      for (const ObjectReport& thing : drive::Driver::Tree()) {
        if (thing.path == kQuittingButton && thing.touch) button = thing;
      }
      if (!button) Do("wait 1");
    }
    ASSERT_TRUE(button) << "the popup without a network cannot be pressed; " << SaveMischief();
    Tap(button->touch->Center());
    EXPECT_TRUE(Device::IsQuitting()) << "the popup without a network did not quit; " << SaveMischief();
    return;
  }
  const std::string wayOut = from == kLobbyScene ? kHomeScene : kLobbyScene;
  Do("back");
  for (int frame = 0; Scene() != wayOut; ++frame) {
    if (frame > kMostFrames)
      FAIL() << "the back key did not lead from " << from << " to " << wayOut << "; " << SaveMischief();
    Do("wait 1");
  }
}

std::string MischiefTest::SaveMischief() const {
  std::string name = GetParam().scene;
  std::replace(name.begin(), name.end(), '.', '_');
  return SavePlay("failed/mischief-" + name, _recording);
}

TEST_P(MischiefTest, NothingGoesWrongAndTheWayOutStillWorks) {
  Begin(GetParam().scene, GetParam().child);
  const long frames = static_cast<long>(MischiefSeconds() * Time::kFrameRate);
  while (FramesPlayed() < frames && !HasFatalFailure()) OneMischief();
  if (!HasFatalFailure()) LeaveByTheBackKey();
}

INSTANTIATE_TEST_SUITE_P(Play, MischiefTest, testing::ValuesIn(AllVisits()), [](const auto& visit) {
  std::string name = visit.param.scene;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

}  // namespace
}  // namespace tests
