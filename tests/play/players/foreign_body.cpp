/*
 * Plays the foreign body chapter: choking, then eyes and nose, then a game of handing toys to
 * playmates. Each turn makes the first move that is possible.
 */
#include "tests/play/players/chapters.h"

namespace tests {
namespace {

bool Choking(Player& child) { return child.Tap("Touch_*") || child.Tap("Belly") || child.DragOnto("Cup", "Mouth"); }

bool EyesAndNose(Player& child) {
  constexpr float kThreeDrops = 2.6f;
  if (child.CanTouch("EyeDrop")) {
    child.DragOnto("EyeDrop", "Eye_R/EyeDropCollider", kThreeDrops, "EyeDrop/EyeDropCollider");
    child.DragOnto("EyeDrop", "Eye_L/EyeDropCollider", kThreeDrops, "EyeDrop/EyeDropCollider");
    // The results of both drags are ignored, so the turn counts as a move even if one eye could
    // not be treated.
    return true;
  }
  return child.DragOnto("Hose", "Slimes/*/Blob", 1.5f, "SprayCollider") || child.Tap("AirTank") ||
         child.Rub("Swap", "Blink", {3, 0.8f}, "Swap/Tip");
}

bool ToyGame(Player& child) {
  constexpr float kSecondsToNotice = 1;
  for (const ObjectReport& playmate : child.All("Chars/*/Spine")) {
    const bool hasNoToy = playmate.animation == "01_toy_safety/idle_01";
    // Only a playmate in this idle animation is offered an item, carried to a point 1 above its
    // place. Tapping a playmate comes after, when no item could be handed over.
    if (hasNoToy && child.Trace("Items/*", {Place(playmate.path, {0, 1})})) return true;
  }
  if (child.CanTouch("Chars/*")) child.Wait(kSecondsToNotice);
  return child.Tap("Chars/*");
}

const bool kEntered = EnterChapter(
    {"foreign_body",
     "5.Wardling_ForeignBody",
     "contents_fbody_clear",
     {"pinky", "elon"},
     {{"ForeignBody_Stage_1", Choking}, {"ForeignBody_Stage_2", EyesAndNose}, {"ForeignBody_Stage_4", ToyGame}}});

}  // namespace
}  // namespace tests
