#include "tests/play/players/chapters.h"

namespace tests {
namespace {

const bool kEntered = EnterChapter({"burn", "11.Wardling_Burn", "contents_burn_clear", {"elon", "rou"}, {}});

}  // namespace
}  // namespace tests
