// A pretend child. It knows the game only by what is on the screen and what it hears, and answers with one finger.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/random.h"
#include "tools/drive/driver.h"

namespace tests {

using namespace platform;

// What is looked for is named by the end of its path, in which `*` stands for any part of one name: "Cup",
// "Slimes/*", "Eye_R/Dirt_*". Only active objects can be seen.
bool PathMatches(std::string_view path, std::string_view pattern);

// Whether the picture that `thing` shows has `spritePart` in its name.
bool Shows(const ObjectReport& thing, std::string_view spritePart);

// Where something should go: onto the first object seen of that name, or to a point of the world.
struct Place {
  Place(const char* pattern) : pattern(pattern) {}
  Place(std::string pattern, Vec2 offset = {}) : pattern(std::move(pattern)), offset(offset) {}
  Place(Vec2 world) : offset(world) {}
  Place(const ObjectReport& thing) : offset(thing.position.XY()) {}

  std::string pattern;
  Vec2 offset;  // world units
};

// A move that begins with a press does nothing, and gives false, unless its object would take the press now. So a stage
// is played by trying its moves in turn, over and over, whatever state stray fingers have left it in:
//
//   bool Choking(Player& child) { return child.Tap("Touch_*") || child.DragOnto("Cup", "Mouth"); }
class Player {
 public:
  Player(drive::Driver& driver, const std::vector<TraceRecord>& records, uint64_t seed);

  // --- Looking and listening ---

  std::vector<ObjectReport> All(std::string_view pattern);
  std::optional<ObjectReport> First(std::string_view pattern);
  bool Sees(std::string_view pattern) { return First(pattern).has_value(); }
  bool CanTouch(std::string_view pattern) { return Touchable(pattern).has_value(); }
  bool Heard(std::string_view soundKey) const;  // since the stage began

  // --- Whole moves ---

  bool Tap(std::string_view what);
  void TapAt(const Place& where);
  bool Choose(std::string_view right, std::string_view wrong);  // a clumsy child often tries `wrong` first
  // Taps whichever of Bubble/0 and Bubble/1 has the right picture; a clumsy child often tries the other first.
  bool ChooseBubble(const std::function<bool(const ObjectReport& picture)>& isRight);
  // Puts the sticker whose picture shows `spritePart` onto `where`; a clumsy child often tries another first.
  bool ChooseSticker(std::string_view spritePart, const Place& where);
  bool Hold(std::string_view what, float seconds);
  bool Swipe(std::string_view what, Vec2 by);

  // `tip` is the part that must arrive, when that is not the object itself: the spray of a hose.
  bool DragOnto(std::string_view what, const Place& where, float lingerSeconds = 0, std::string_view tip = {});
  bool Rub(std::string_view what, const Place& where, Vec2 area, std::string_view tip = {});
  bool Trace(std::string_view what, const std::vector<Place>& way);  // the finger itself follows the way

  // --- Their pieces, for runners and whatever else must be steered. The finger stays down between turns. ---

  bool Grab(std::string_view what);
  void Press(const Place& where);
  void MoveTo(const Place& where);
  void Bring(std::string_view part,
             const Place& where);  // moves the finger until `part` is there, or can get no nearer
  void Release();
  bool IsHolding() const { return _isDown; }

  void Wait(float seconds) { WaitFrames(FramesIn(seconds)); }
  void WaitFrames(int frames);
  bool WaitUntil(const std::function<bool()>& condition, float mostSeconds = 10);

  // --- For those who run a player ---

  // A clumsy child drops things on the way and gives wrong answers.
  void SetClumsy(bool clumsy) { _clumsy = clumsy; }
  bool Slips(float chance) { return _clumsy && _random.Value() < chance; }
  void MakeMischief();  // stray taps, a stray drag or a long pause; never the back button

  // All that it did, in the driver's commands.
  std::string Recording() const;

  std::function<void()> afterEachFrame;

 private:
  static int FramesIn(float seconds);

  const std::vector<ObjectReport>& View();
  std::optional<ObjectReport> Touchable(std::string_view pattern);
  std::optional<Vec2> Locate(const Place& place);  // in the window
  Vec2 Anywhere();
  bool DroppedOnTheWay();

  void Down(Vec2 point);
  void Step(Vec2 point);
  void Glide(Vec2 point);
  void Did(const std::string& command);

  drive::Driver& _driver;
  const std::vector<TraceRecord>& _records;
  RandomStream _random;
  bool _clumsy = false;

  std::optional<std::vector<ObjectReport>> _view;  // of this frame
  Vec2 _finger;
  bool _isDown = false;
  std::string _held;  // the name of what was grabbed

  std::string _recording;
  int _unrecordedWait = 0;
};

}  // namespace tests
