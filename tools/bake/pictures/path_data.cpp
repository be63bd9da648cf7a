/*
 * Walks through path data command by command and checks how many numbers follow each, without
 * keeping them; empty data passes.
 */
#include "tools/bake/pictures/path_data.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace bake::pictures {
namespace {

constexpr std::string_view kCommands = "ZHVMLTSQCA";
// In the order of kCommands: 'C' is at index 8 and takes 6 numbers.
constexpr int kNumbersOf[] = {0, 1, 1, 2, 2, 2, 4, 4, 6, 7};

const char* SkipSpace(const char* text) { return text + std::strspn(text, " ,\t\r\n"); }

// Reads up to the next command. An arc's two flags are single digits, which need no space after them.
int CountNumbers(const char*& text, bool isArc) {
  for (int count = 0;; ++count) {
    text = SkipSpace(text);
    // strtod would read the "0150" in "a5 5 0 0150 50" as one number; here it is flag 0, flag 1
    // and 50.
    const bool isFlag = isArc && (count % 7 == 3 || count % 7 == 4);
    if (isFlag) {
      if (*text != '0' && *text != '1') return count;
      ++text;
      continue;
    }
    char* end = nullptr;
    std::strtod(text, &end);
    if (end == text) return count;
    text = end;
  }
}

}  // namespace

bool IsSoundPathData(const std::string& data) {
  const char* text = SkipSpace(data.c_str());
  if (*text != '\0' && std::toupper(static_cast<unsigned char>(*text)) != 'M') return false;
  while (*text != '\0') {
    const std::size_t command = kCommands.find(static_cast<char>(std::toupper(static_cast<unsigned char>(*text++))));
    if (command == std::string_view::npos) return false;
    const int wanted = kNumbersOf[command];
    const int count = CountNumbers(text, kCommands[command] == 'A');
    // A command may repeat its numbers: L takes 2, 4 or 6 of them, but not 0 or 3.
    if (wanted == 0 ? count != 0 : count == 0 || count % wanted != 0) return false;
  }
  return true;
}

}  // namespace bake::pictures
