/*
 * Helpers the chapter's stages inherit to show the child, dress it and make things pop up.
 * BringOnChild has to run before Wear, FaceRight or a WearShield without argument, because these
 * act on the _character it sets.
 */
#include "game/chapters/quake/quake_stage.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_10_Quake {
namespace {

// In the order of the sticker bar.
constexpr std::array<std::string_view, 3> kShields{"book", "bag", "pillow"};

}  // namespace

void QuakeStage::BringOnChild(std::string_view path) {
  _character = ShowChild(path);
  PlayOnEvent(_character, "footstep", "quake_3_footstep");
}

void QuakeStage::WearShield(Ref<Skeleton> on) {
  // An index outside 0 to 2 falls back to the book: 1 gives "shield_bag", but -1 or 3 gives
  // "shield_book".
  const int choice = GameData::Instance().selectIdx_0;
  const bool isKnown = choice >= 0 && choice < std::ssize(kShields);
  UISetter::SetAttachment(on ? on : _character, ForChild("{0}_shield"),
                          Format("shield_{0}", kShields[isKnown ? choice : 0]));
}

void QuakeStage::Wear(std::string_view slot) { UISetter::SetAttachment(_character, ForChild(slot), ForChild(slot)); }

void QuakeStage::FlashWhite() {
  const Ref<Object> white = Find("White");
  white->SetActive(true);
  After(0.05f, [white] { white->SetActive(false); });
}

Tween QuakeStage::PopUp(const Ref<Object>& object, float delay) {
  // The breathing starts only when the growth has ended, so the two tweens don't scale the object
  // at once.
  return Tween::Scale(object, 1, kPopSeconds).Delay(delay).Ease(Ease::OutBack).OnComplete(Then([object] {
    Tween::Scale(object, 1.05f, 1).Linear().Yoyo();
  }));
}

}  // namespace Game::Wardling::Scripts::_10_Quake
