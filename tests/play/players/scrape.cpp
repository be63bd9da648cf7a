
#include "tests/play/players/chapters.h"

namespace tests {
namespace {

// The graze that the nearest of these is on, elbow or knee.
std::string WoundWith(Player& child, std::string_view targets) {
  const auto elbow = child.First("Wounds/Elbow");
  const auto knee = child.First("Wounds/Knee");
  if (!elbow || !knee) return "Wounds/Elbow";
  for (const ObjectReport& target : child.All(targets)) {
    if (target.scale.x < 0.5f) continue;
    const Vec2 at = target.position.XY();
    return Distance(at, elbow->position.XY()) < Distance(at, knee->position.XY()) ? "Wounds/Elbow" : "Wounds/Knee";
  }
  // Nothing left to see: the ointment may still be thin on either, so take turns.
  static bool turn = false;
  turn = !turn;
  return turn ? "Wounds/Knee" : "Wounds/Elbow";
}

bool FirstAidCase(Player& child) {
  if (child.Slips(0.3f) && child.DragOnto("Objects/Candy", "Hand/Tray")) return true;
  return child.DragOnto("Objects/Water", "Hand/Tray/Blink_0") ||
         child.DragOnto("Objects/Ointment", "Hand/Tray/Blink_1") ||
         child.DragOnto("Objects/Bands", "Hand/Tray/Blink_2");
}

bool Tweezers(Player& child) {
  if (child.Sees("Pincett/Object/*")) return child.DragOnto("Pincett", "Stage_1/Tray", 0, "Pincett/Object");
  return child.DragOnto("Pincett", "ArmPopup/Panel/Objects/*", 0.1f, "Pincett/Object");
}

bool Band(Player& child) {
  const bool elbowDone = child.Sees("*_band_elbow/Band");
  return child.DragOnto("Band_*", elbowDone ? "Wounds/Knee" : "Wounds/Elbow");
}

bool WoundCare(Player& child) {
  constexpr Vec2 kGraze{1.4f, 0.9f};
  if (FirstAidCase(child) || Tweezers(child)) return true;
  if (child.CanTouch("Bottle"))
    return child.Rub("Bottle", WoundWith(child, "Char/*/Dust/Dust"), kGraze, "Bottle/Collider");
  if (child.CanTouch("Towel"))
    return child.Rub("Towel", WoundWith(child, "Char/*/Water/Water"), kGraze, "Towel/Collider");
  if (child.CanTouch("Swab")) return child.Rub("Swab", WoundWith(child, "Char/*/Bacteria/*"), kGraze, "Swab/Top");
  return Band(child);
}

// The child is touched three ways: a swipe down first, then a long pinch, then a tap for the tissue.
bool Nosebleed(Player& child) {
  if (child.Heard("scrape_9_pack")) return child.Tap("Stage_2/Char");
  if (child.Heard("narr_safe_65") && !child.Heard("scrape_8_timer_ding"))
    return child.Hold("Stage_2/Char", child.Slips(0.5f) ? 1.5f : 5.5f);
  if (child.CanTouch("IcePack")) return child.DragOnto("IcePack", "Char/DotLine");
  for (const char* cotton : {"Cotton_0", "Cotton_1"}) {
    if (child.CanTouch(cotton)) {
      const char* nostril = child.Sees("DotLine_R") ? "DotLine_R" : "DotLine_L";
      return child.DragOnto(cotton, nostril, 0, std::string(cotton) + "/Collider");
    }
  }
  return child.Swipe("Stage_2/Char", {0, child.Slips(0.3f) ? -1.5f : -3.6f});
}

// Each piece of gear goes from the bar onto the child; then the screen is held to pedal.
bool Ride(Player& child) {
  for (const ObjectReport& item : child.All("StickerBar/Items/*")) {
    if (!child.CanTouch(item.path)) continue;
    if (child.Slips(0.3f)) return child.Trace(item.path, {Place(Vec2{1.5f, 2.5f})});
    return child.Trace(item.path, {"Char/*/BoxCollider"});
  }
  return child.Hold("Stage_4/BG", child.Slips(0.5f) ? 0.8f : 4);
}

const bool kEntered =
    EnterChapter({"scrape",
                  "8.Wardling_Scrape",
                  "contents_scrape_clear",
                  {"rou", "bell"},
                  {{"Scrape_Stage_1", WoundCare}, {"Scrape_Stage_2", Nosebleed}, {"Scrape_Stage_4", Ride}}});

}  // namespace
}  // namespace tests
