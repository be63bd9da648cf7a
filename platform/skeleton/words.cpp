/*
 * Splits a line at spaces and gives its words out, removing each one that is read. Flags, options
 * and counts are found anywhere, but Take and TakeNumber read whatever stands in front, so options
 * that may come first have to be taken before them. ExpectEnd goes last and rejects what nobody
 * took.
 */
#include "platform/skeleton/words.h"

#include <algorithm>

namespace platform {

Words::Words(std::string_view text, Origin origin) : _words(Split(text, ' ')), _origin(origin) {
  // Several spaces in a row leave empty words, and TakeTimes needs every word to have a first
  // character.
  std::erase(_words, "");
}

std::string Words::Take(std::string_view what) {
  if (IsEmpty()) Fail(Format("expected {0}", what));
  std::string word = std::move(_words.front());
  _words.erase(_words.begin());
  return word;
}

float Words::TakeNumber(std::string_view what) {
  const std::optional<float> number = TakeNumberIfAny();
  if (!number) Fail(Format("expected {0}, not \"{1}\"", what, IsEmpty() ? "" : _words.front()));
  return *number;
}

std::optional<float> Words::TakeNumberIfAny() {
  if (IsEmpty()) return std::nullopt;
  const std::optional<float> number = ParseFloat(_words.front());
  if (number) _words.erase(_words.begin());
  return number;
}

// Removes every copy, so a repeated flag counts once and leaves nothing for ExpectEnd.
bool Words::TakeFlag(std::string_view flag) { return std::erase(_words, flag) > 0; }

std::optional<std::string> Words::TakeOption(std::string_view name) {
  const std::string prefix = Format("{0}=", name);
  const auto word = std::find_if(_words.begin(), _words.end(), [&](const auto& w) { return w.starts_with(prefix); });
  if (word == _words.end()) return std::nullopt;
  std::string value = word->substr(prefix.size());
  _words.erase(word);
  return value;
}

std::optional<float> Words::TakeNumberOption(std::string_view name) {
  const std::optional<std::string> text = TakeOption(name);
  if (!text) return std::nullopt;
  // Reads the value as a line of its own with the same origin, so a bad number is reported at the
  // right place.
  return Words(*text, _origin).TakeNumber(Format("a number after {0}=", name));
}

std::optional<float> Words::TakeTimes() {
  for (auto word = _words.begin(); word != _words.end(); ++word) {
    // "x3" gives 3 and "x0" fails, while a word that merely starts with x is passed over and
    // stays.
    const std::optional<float> times = word->front() == 'x' ? ParseFloat(word->substr(1)) : std::nullopt;
    if (!times) continue;
    if (*times <= 0) Fail("a count must be above 0");
    _words.erase(word);
    return times;
  }
  return std::nullopt;
}

void Words::ExpectEnd() const {
  if (!IsEmpty()) Fail(Format("\"{0}\" means nothing here", _words.front()));
}

void Words::Fail(std::string_view message) const { throw ContentError(_origin, message); }

}  // namespace platform
