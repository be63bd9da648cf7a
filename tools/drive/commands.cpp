// The driver's command language.
#include <algorithm>

#include "platform/core/screen.h"
#include "platform/device/device.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using namespace platform;

// On an all-blank text the first search finds nothing, so min() cuts the whole text away. The
// second search then also finds nothing, and its npos + 1 wraps to 0, which gives an empty view.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// A '#' starts a comment at the start of a line or after a blank.
class Command {
 public:
  // Cuts the comment first and trims after, so "wait 5 # settle" leaves "wait 5" while "type a#b"
  // stays whole. Both views point into the caller's line, which must outlive the Command.
  explicit Command(std::string_view line)
      : _line(Trimmed(line).starts_with('#') ? "" : Trimmed(line.substr(0, line.find(" #")))), _rest(_line) {}

  // Gives an empty view once the words run out and does not throw; the callers decide whether a
  // missing word is an error.
  std::string_view Word() {
    const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
    _rest = Trimmed(_rest.substr(word.size()));
    return word;
  }

  // Leaves the text unconsumed, so a caller may look at it and still read it as a point
  // afterwards.
  std::string_view Rest() {
    Expect(!_rest.empty());
    return _rest;
  }

  int Count(int most) {
    // A missing or unreadable number becomes -1, which the range check below refuses.
    const int count = ParseInt(Word()).value_or(-1);
    Expect(count >= 0 && count <= most);
    return count;
  }

  Vec2 Point() {
    const auto x = ParseFloat(Word());
    const auto y = ParseFloat(Word());
    // Once this passes both numbers are there, so the fallbacks below are never used. Leftover
    // words are refused too, and callers need no End().
    Expect(x && y && _rest.empty());
    return {x.value_or(0), y.value_or(0)};
  }

  void End() const { Expect(_rest.empty()); }

  void Expect(bool sound) const {
    if (!sound) throw app::UsageError(Format("bad command \"{0}\"", _line));
  }

 private:
  std::string_view _line, _rest;
};

void Print(const ObjectReport& report) {
  std::vector<TraceField> fields{
      {"path", report.path},
      {"position", TraceValue::List({report.position.x, report.position.y, report.position.z})},
      {"scale", TraceValue::List({report.scale.x, report.scale.y})},
  };
  if (report.sprite) fields.push_back({"sprite", *report.sprite});
  if (report.animation) fields.push_back({"animation", *report.animation});
  if (report.text) fields.push_back({"text", *report.text});
  if (const auto& box = report.touch) {
    fields.push_back({"touch", TraceValue::List({box->min.x, box->min.y, box->max.x, box->max.y})});
  }
  Trace::Emit("object", std::move(fields));
}

void Resize(Command& command) {
  constexpr int kLargestSide = 8192;
  const int width = command.Count(kLargestSide);
  const int height = command.Count(kLargestSide);
  // Checked before the screen is touched, so a line with a surplus word changes nothing.
  command.End();
  Screen::Resize(width, height);
}

void SwitchNetwork(Command& command) {
  const std::string_view state = command.Rest();
  // Rest() is all that remains of the line, so "on now" matches neither word and is refused.
  command.Expect(state == "on" || state == "off");
  Device::SetReachable(state == "on");
}

}  // namespace

// Each branch finishes reading its arguments before it acts, so a malformed line throws without
// having moved the game.
bool Driver::Run(std::string_view line) {
  constexpr int kLongestWait = 100'000'000;
  Command command(line);
  const std::string_view verb = command.Word();
  if (verb.empty()) return false;

  if (verb == "wait") {
    const int frames = command.Count(kLongestWait);
    command.End();
    Wait(frames);
  } else if (verb == "down") {
    Down(command.Point());
  } else if (verb == "move") {
    Move(command.Point());
  } else if (verb == "second") {
    // Rest() only looks ahead here; when it isn't "up", Point() reads the same words.
    SecondFinger(command.Rest() == "up" ? std::nullopt : std::optional(command.Point()));
  } else if (verb == "type") {
    Type(command.Rest());
  } else if (verb == "shot") {
    Shot(std::string(command.Rest()));
  } else if (verb == "size") {
    Resize(command);
  } else if (verb == "network") {
    SwitchNetwork(command);
  } else {
    // The verbs without arguments. An unknown verb lands here as well and fails one of the two
    // checks.
    command.End();
    command.Expect(verb == "up" || verb == "back" || verb == "pause" || verb == "resume" || verb == "tree");
    if (verb == "up") Up();
    if (verb == "back") Back();
    if (verb == "pause" || verb == "resume") SetPaused(verb == "pause");
    if (verb == "tree") std::ranges::for_each(Tree(), Print);
  }
  return true;
}

}  // namespace drive
