/*
 * Gathers the living room's parts and then leads through its steps. Init looks everything up first
 * and starts Step::Pack a second later; from then on handlers such as PutOnShoe and AdmireShoes
 * come back to StartStep to open the next step.
 */
#include "game/chapters/quake/quake_stage_1.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_10_Quake {

void Quake_Stage_1::Init() {
  BringOnChild("BG/Char/{0}");
  _charCollider = _character->Get<Collider>();
  _bubble = Find("BG/Char/Bubble");
  _bagRoot = Find("BG/Char/BagRoot");
  _bagCollider = _bagRoot->Find<Collider>("Bag");
  _items = Find("BG")->GetAllInChildren<TouchDragObject>();
  Util::ShuffleArray(_packItems);
  _quiz = Find<BubbleQuiz>("Bubble");
  correctIdx = Random::Range(0, 2);
  _popup = Find<GamePopup>("Popup");
  _hand = Find<InOutObject>("Hand");
  _shoes_0 = _hand->Find<SpriteRenderer>("Shoes_0");
  _shoes_1 = _hand->Find<SpriteRenderer>("Shoes_1");
  // Needs _popup and both shoes, so it stays below their lookups.
  DressPopup();
  _stickerBar = Find<StickerBar>("StickerBar");
  Play("narr_safe_114");
  After(1, &Quake_Stage_1::StartStep, Step::Pack);
}

void Quake_Stage_1::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Pack: return OfferItems();
    case Step::Hide: return SlideRoomAside();
    case Step::FirstShoe: return ShowFeet();
    // The close-up is still open here, as PutOnShoe hides it only after the second shoe.
    case Step::SecondShoe: return OfferShoe(_shoes_1, "{0}_1/Image", {});
    case Step::Shield: return OfferShields();
  }
}

void Quake_Stage_1::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("shakeParticle", _shakeParticle);
  fields("shakeItems", _shakeItems);
  fields("dropItems", _dropItems);
  fields("crackMasks", _crackMasks);
}

}  // namespace Game::Wardling::Scripts::_10_Quake
