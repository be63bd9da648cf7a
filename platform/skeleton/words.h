#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/data.h"

namespace platform {

// Takes apart one line of a rig, such as "wave at=.5 mirror". What is read is removed, and every mistake throws a
// ContentError at the line's place in its file.
class Words {
 public:
  explicit Words(const Data& line) : Words(line.AsText(), line.Where()) {}
  Words(std::string_view text, Origin origin);

  Origin Where() const { return _origin; }
  bool IsEmpty() const { return _words.empty(); }

  // From the front. `what` names it for the error when there is none.
  std::string Take(std::string_view what);
  float TakeNumber(std::string_view what);
  std::optional<float> TakeNumberIfAny();

  // From anywhere: a bare word, "name=value", and "x3".
  bool TakeFlag(std::string_view flag);
  std::optional<std::string> TakeOption(std::string_view name);
  std::optional<float> TakeNumberOption(std::string_view name);
  std::optional<float> TakeTimes();

  void ExpectEnd() const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  std::vector<std::string> _words;
  Origin _origin;
};

}  // namespace platform
