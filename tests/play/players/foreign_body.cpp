#include "tests/play/players/chapters.h"

namespace tests {
namespace {

bool Choking(Player& child) { return child.Tap("Touch_*") || child.Tap("Belly") || child.DragOnto("Cup", "Mouth"); }

const bool kEntered = EnterChapter({"foreign_body",
                                    "5.Wardling_ForeignBody",
                                    "contents_fbody_clear",
                                    {"pinky", "elon"},
                                    {{"ForeignBody_Stage_1", Choking}}});

}  // namespace
}  // namespace tests
