/*
 * Turns moves named by object paths into the presses, glides and lifts of one finger. A move finds
 * its object in the current frame's report, presses near its centre, steers and lets go; its true
 * means only that the press was made, not that the game accepted it. The finger reaches the driver
 * through Down, Step and Release, and waiting goes through WaitFrames. Each passes on to Did,
 * which drops the report and extends the recording, so whatever was read before a step may be
 * stale after it.
 */
#include "tests/play/players/player.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>

#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"

namespace tests {
namespace {

constexpr float kFingerSpeed = 20;  // pixels a frame
constexpr int kTapFrames = 3;
constexpr int kBreathFrames = 6;  // between two moves

// Whole pixels, so that Glide can compare points for equality and the recording holds exactly what
// was pressed. In a window 640 wide, x ends at 639.
Vec2 InWindow(Vec2 point) {
  const Vec2 last = Screen::Size() - Vec2{1, 1};
  return {std::round(Clamp(point.x, 0, last.x)), std::round(Clamp(point.y, 0, last.y))};
}

// Screen heights grow upwards, the window's downwards: in a window 360 high, a screen y of 100
// becomes 260.
Vec2 WorldToWindow(Vec2 world) {
  const Vec2 screen = Camera::Main()->WorldToScreen(world);
  return {screen.x, Screen::Size().y - screen.y};
}

bool IsNearBackButton(Vec2 point) {
  const float reach = Screen::Size().y / 4;
  return point.x < reach && point.y < reach;
}

}  // namespace

bool PathMatches(std::string_view path, std::string_view pattern) {
  size_t start = path.size();
  for (auto names = std::count(pattern.begin(), pattern.end(), '/') + 1; names > 0 && start > 0; --names) {
    start = start == path.size() ? path.rfind('/') + 1 : path.rfind('/', start - 2) + 1;
  }
  return fnmatch(std::string(pattern).c_str(), std::string(path.substr(start)).c_str(), FNM_PATHNAME) == 0;
}

bool Shows(const ObjectReport& thing, std::string_view spritePart) {
  return thing.sprite && thing.sprite->find(spritePart) != std::string::npos;
}

Player::Player(drive::Driver& driver, const std::vector<TraceRecord>& records, uint64_t seed)
    : _driver(driver), _records(records), _random(seed) {}

int Player::FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::kFrameRate)); }

const std::vector<ObjectReport>& Player::View() { return _view ? *_view : _view.emplace(drive::Driver::Tree()); }

// Copies, since a move made while looping over the result throws the view away.
std::vector<ObjectReport> Player::All(std::string_view pattern) {
  std::vector<ObjectReport> seen;
  for (const ObjectReport& thing : View()) {
    if (PathMatches(thing.path, pattern)) seen.push_back(thing);
  }
  return seen;
}

std::optional<ObjectReport> Player::First(std::string_view pattern) {
  for (const ObjectReport& thing : View()) {
    if (PathMatches(thing.path, pattern)) return thing;
  }
  return std::nullopt;
}

// Trims the touch area to the window, so that Grab aims at a part that is on the screen: an area
// from x -40 to 20 is pressed near 10, not -10.
std::optional<ObjectReport> Player::Touchable(std::string_view pattern) {
  const Rect window{{}, Screen::Size()};
  for (ObjectReport thing : All(pattern)) {
    if (!thing.touch || !thing.touch->Overlaps(window)) continue;
    thing.touch = thing.touch->Intersection(window);
    return thing;
  }
  return std::nullopt;
}

bool Player::Heard(std::string_view soundKey) const {
  for (auto record = _records.rbegin(); record != _records.rend() && record->kind != "stage"; ++record) {
    if (record->kind == "sound" && (*record)["key"] == soundKey) return true;
  }
  return false;
}

std::optional<Vec2> Player::Locate(const Place& place) {
  if (place.pattern.empty()) return WorldToWindow(place.offset);
  const auto thing = First(place.pattern);
  return thing ? std::optional(WorldToWindow(thing->position.XY() + place.offset)) : std::nullopt;
}

// Hold turns this back into 3 frames, or a single one when a clumsy child lets go early.
bool Player::Tap(std::string_view what) { return Hold(what, static_cast<float>(kTapFrames) / Time::kFrameRate); }

void Player::TapAt(const Place& where) {
  Press(where);
  WaitFrames(kTapFrames);
  Release();
}

bool Player::Choose(std::string_view right, std::string_view wrong) {
  // A wrong tap that lands ends the move, and the right answer is left to a later turn; where
  // `wrong` takes no press, `right` is tapped at once.
  return (Slips(0.6f) && Tap(wrong)) || Tap(right);
}

bool Player::ChooseBubble(const std::function<bool(const ObjectReport& picture)>& isRight) {
  const auto first = First("Bubble/0/Bubble");
  // Only the first bubble is judged: when it is absent or not right, the second is taken to be
  // right without a look.
  return first && isRight(*first) ? Choose("Bubble/0", "Bubble/1") : Choose("Bubble/1", "Bubble/0");
}

bool Player::ChooseSticker(std::string_view spritePart, const Place& where) {
  for (const ObjectReport& picture : All("StickerBar/Items/*/Image")) {
    if (!Shows(picture, spritePart) && !Slips(0.6f)) continue;
    if (Trace(picture.path.substr(0, picture.path.rfind('/')), {where})) return true;
  }
  return false;
}

bool Player::Hold(std::string_view what, float seconds) {
  if (!Grab(what)) return false;
  Wait(Slips(0.2f) ? seconds / 3 : seconds);
  Release();
  return true;
}

bool Player::Swipe(std::string_view what, Vec2 by) {
  if (!Grab(what)) return false;
  // Taking away the window point of the world's origin leaves a pure distance, wherever the camera
  // is.
  if (!DroppedOnTheWay()) Glide(_finger + WorldToWindow(by) - WorldToWindow({}));
  Release();
  return true;
}

bool Player::DragOnto(std::string_view what, const Place& where, float lingerSeconds, std::string_view tip) {
  if (!Locate(where) || !Grab(what)) return false;
  if (!DroppedOnTheWay()) {
    Bring(tip.empty() ? _held : tip, where);
    Wait(lingerSeconds);
  }
  Release();
  return true;
}

bool Player::Rub(std::string_view what, const Place& where, Vec2 area, std::string_view tip) {
  constexpr float kStrokeGap = 0.2f;
  if (!Locate(where) || !Grab(what)) return false;
  if (!DroppedOnTheWay()) {
    Bring(tip.empty() ? _held : tip, where);
    // Measured from the finger, not from the target, which keeps the gap between finger and tip
    // through the strokes.
    const Vec2 middle = _finger - WorldToWindow({});
    // An area 0.9 high gives 4.5, so 5 strokes and 6 rows, from 0.45 down to -0.45 in steps of
    // 0.18. A flat area still gets 2, which also keeps the division below from zero.
    const int strokes = std::max(2, static_cast<int>(std::ceil(area.y / kStrokeGap)));
    for (int stroke = 0; stroke <= strokes; ++stroke) {
      const float y = area.y * (0.5f - static_cast<float>(stroke) / static_cast<float>(strokes));
      const float x = area.x * (stroke % 2 == 0 ? 0.5f : -0.5f);
      Glide(middle + WorldToWindow({x, y}));
      Glide(middle + WorldToWindow({-x, y}));
    }
  }
  Release();
  return true;
}

bool Player::Trace(std::string_view what, const std::vector<Place>& way) {
  if (!Grab(what)) return false;
  if (!DroppedOnTheWay()) {
    for (const Place& place : way) MoveTo(place);
  }
  Release();
  return true;
}

bool Player::Grab(std::string_view what) {
  // No child hits the very middle, and the middle of a ring is not on the ring.
  constexpr float kAim = 0.15f;
  const auto thing = Touchable(what);
  if (!thing || !thing->touch) return false;
  const Vec2 miss{_random.Range(-kAim, kAim), _random.Range(-kAim, kAim)};
  Down(thing->touch->Center() + thing->touch->Size() * miss);
  // A press may give the object another parent. Where many answer to the name, only the whole path tells them apart.
  _held = Sees(thing->path) ? thing->path : thing->path.substr(thing->path.rfind('/') + 1);
  return true;
}

void Player::Press(const Place& where) {
  if (const auto point = Locate(where)) Down(*point);
}

void Player::MoveTo(const Place& where) {
  if (const auto point = Locate(where); point && _isDown) Glide(*point);
}

void Player::Bring(std::string_view part, const Place& where) {
  constexpr float kNearEnough = 3;
  constexpr int kMostFrames = 90;
  for (int frame = 0; frame < kMostFrames && _isDown; ++frame) {
    // Both are found anew each frame, as the part may trail the finger and the target may move.
    const auto from = Locate(std::string(part));
    const auto to = Locate(where);
    if (!from || !to || Distance(*from, *to) < kNearEnough) return;
    const Vec2 next = InWindow(_finger + MoveTowards(Vec3(), Vec3(*to - *from), kFingerSpeed).XY());
    if (next == _finger) return;
    Step(next);
  }
}

void Player::Release() {
  if (!std::exchange(_isDown, false)) return;
  _driver.Up();
  Did("up");
  WaitFrames(kBreathFrames);
}

void Player::WaitFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    _driver.Wait(1);
    Did({});
  }
}

bool Player::WaitUntil(const std::function<bool()>& condition, float mostSeconds) {
  for (int frames = FramesIn(mostSeconds); frames > 0 && !condition(); --frames) WaitFrames(1);
  return condition();
}

Vec2 Player::Anywhere() {
  for (;;) {
    const Vec2 point = Screen::Size() * Vec2{_random.Value(), _random.Value()};
    if (!IsNearBackButton(point)) return point;
  }
}

bool Player::DroppedOnTheWay() {
  if (!Slips(0.3f)) return false;
  Glide(Anywhere());
  return true;
}

void Player::MakeMischief() {
  constexpr float kLongPause = 9;  // two rounds of hints
  std::vector<Vec2> tempting;
  for (const ObjectReport& thing : View()) {
    if (thing.touch && !IsNearBackButton(InWindow(thing.touch->Center()))) tempting.push_back(thing.touch->Center());
  }
  const bool isTempted = !tempting.empty() && _random.Value() < 0.7f;
  const Vec2 point = isTempted ? tempting[_random.Range(0, static_cast<int>(tempting.size()))] : Anywhere();

  // One draw picks among three: 8% a long pause, 47% taps, 45% a drag.
  const float whim = _random.Value();
  if (whim < 0.08f) {
    Release();
    Wait(kLongPause);
  } else if (whim < 0.55f) {
    for (int taps = _random.Range(1, 8); taps > 0; --taps) Down(point);
  } else {
    Down(point);
    for (int strokes = _random.Range(1, 3); strokes > 0; --strokes) Glide(Anywhere());
  }
  Release();
}

void Player::Down(Vec2 point) {
  Release();
  _finger = InWindow(point);
  _isDown = true;
  _driver.Down(_finger);
  Did(Format("down {0} {1}", _finger.x, _finger.y));
}

void Player::Step(Vec2 point) {
  _finger = InWindow(point);
  _driver.Move(_finger);
  Did(Format("move {0} {1}", _finger.x, _finger.y));
}

void Player::Glide(Vec2 point) {
  // The end is brought into the window first, or a point outside would never be reached. 50 pixels
  // take steps of 20, 20 and 10.
  for (point = InWindow(point); _finger != point;) Step(MoveTowards(_finger, point, kFingerSpeed).XY());
}

// Every frame passes through here; an empty command is a frame of waiting.
void Player::Did(const std::string& command) {
  // Before the callback, so that it sees the new frame.
  _view.reset();
  if (command.empty()) {
    ++_unrecordedWait;
  } else {
    if (_unrecordedWait > 0) _recording += Format("wait {0}\n", std::exchange(_unrecordedWait, 0));
    _recording += command + '\n';
  }
  if (afterEachFrame) afterEachFrame();
}

// Adds the pending wait without clearing it, so the recording can be read midway and go on.
std::string Player::Recording() const { return _recording + Format("wait {0}\n", _unrecordedWait); }

}  // namespace tests
