// The living room's last steps, after the shaking: two shoes, and something to hold over the head.
#include "game/chapters/quake/quake_stage_1.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_10_Quake {
namespace {

constexpr Vec3 kStandingPlace{-3.29f, 0.12f, 0};
constexpr int kStandingOrder = 15;
constexpr Vec3 kBeforeTableLegs{-2.6f, -1.2f, 0};  // the way out passes in front of the table, clear of its legs
constexpr Vec3 kBeforeMum{0.95f, -0.9f, 0};  // in front of the table, near Mum in the doorway, whole on the screen
constexpr Vec3 kCloseToMum{1.1f, -0.8f, 0};  // slowing down as it reaches her, still clear of her
constexpr float kCloseToMumSeconds = 2;
constexpr int kSuccessEffect = 0;
constexpr int kBothShoesEffect = 5;

}  // namespace

void Quake_Stage_1::DressPopup() {
  _popup->popupBack->Get<SpriteRenderer>()->SetSprite(SpriteOf("quake_popup_{0}"));
  for (const std::string_view part : {"{0}_0", "{0}_1", "{0}_shorts"})
    _popup->popupBack->Find(ForChild(part))->SetActive(true);
  for (const auto& shoe : {_shoes_0, _shoes_1}) shoe->SetSprite(SpriteOf("quake_shoes_{0}"));
}

void Quake_Stage_1::ShowFeet() {
  _touchGuide->RemoveAllObject();
  _touchGuide->scale = 1.2f;
  Play("narr_safe_118");
  _popup->Show(Then(&Quake_Stage_1::ComeOutOfHiding));
}

// Behind the close-up, so it may wear its shoes already.
void Quake_Stage_1::ComeOutOfHiding() {
  _character->Loop("10_quake/idle_02");
  _character->SetOrder(kStandingOrder);
  _character->SetLocalPosition(kStandingPlace);
  Wear("{0}_shoes_l");
  Wear("{0}_shoes_r");
  OfferShoe(_shoes_0, "{0}_0/Image", "quake_4_hand_in");
}

void Quake_Stage_1::OfferShoe(const Ref<SpriteRenderer>& picture, std::string_view foot, std::string_view soundKey) {
  const auto shoe = picture->Get<TouchDragObject>();
  shoe->SetActive(true);
  _shoesCollider = _popup->popupBack->Find<Collider>(ForChild(foot));
  BringHand(_hand, soundKey).OnComplete(Then([this, shoe] {
    shoe->SetParent(this);
    Arm(shoe, {.press = Then(&Quake_Stage_1::TakeShoe),
               .release = Then(&Quake_Stage_1::DropShoe),
               .drag = Then(&Quake_Stage_1::MoveShoe)});
    Hint(shoe);
  }));
}

void Quake_Stage_1::TakeShoe() {
  TakeFromHand(_hand);
  Play("quake_4_shoe_select");
}

void Quake_Stage_1::DropShoe(Ref<TouchDragObject> shoe) {
  Play("quake_4_shoe_put");
  GiveBackToHand(shoe, _hand);
}

void Quake_Stage_1::MoveShoe(Ref<TouchDragObject> shoe) {
  if (!Util::IsIntersects(shoe->TouchCollider(), _shoesCollider)) return;
  _shoesCollider->SetEnabled(false);
  Disarm(shoe);
  Tween::Scale(shoe, 1, kHopSeconds).Linear();
  Tween::Jump(shoe, _shoesCollider->Position(), 2, kHopSeconds)
      .Linear()
      .OnComplete(Then(&Quake_Stage_1::PutOnShoe, shoe));
}

void Quake_Stage_1::PutOnShoe(Ref<TouchDragObject> shoe) {
  shoe->SetActive(false);
  _shoesCollider->Get<SpriteRenderer>()->SetEnabled(true);
  UISetter::Ggulung(_shoesCollider->Parent());
  Play("quake_4_shoe_wear");
  Spawn(kSuccessEffect, shoe->Position());
  if (InStep(Step::FirstShoe)) {
    After(0.5f, &Quake_Stage_1::StartStep, Step::SecondShoe);
  } else {
    After(0.5f, [this] { _popup->Hide(Then(&Quake_Stage_1::AdmireShoes)); });
  }
}

void Quake_Stage_1::AdmireShoes() {
  Play("quake_4_shoe_particle");
  Spawn(kBothShoesEffect, _character->Position() + Vec3{0, 0.2f});
  After(1, &Quake_Stage_1::StartStep, Step::Shield);
}

void Quake_Stage_1::OfferShields() {
  Play("narr_safe_117");
  _stickerBar->pressSoundKey = "quake_5_object_select";
  _stickerBar->In(_touchGuide, Then([this] {
                    _stickerBar->selectSticker->InitObject(Then([this] { _touchGuide->Pause(); }),
                                                           Then(&Quake_Stage_1::DropShield),
                                                           Then(&Quake_Stage_1::MoveShield));
                  }));
}

void Quake_Stage_1::DropShield(Ref<TouchDragObject> sticker) {
  Play("quake_5_object_put");
  _stickerBar->ComebackSticker(sticker);
}

void Quake_Stage_1::MoveShield(Ref<TouchDragObject> sticker) {
  if (!Util::IsIntersects(sticker->Get<BoxCollider>(), _charCollider)) return;
  sticker->SetEnabled(false);
  GameData::Instance().selectIdx_0 = _stickerBar->selectStickerIdx;
  _character->Loop("10_quake/hold_idle");
  Tween::Jump(sticker, _charCollider->Center() + Vec3{0, 1}, 1, kHopSeconds)
      .Linear()
      .OnComplete(Then(&Quake_Stage_1::RaiseShield, sticker));
}

void Quake_Stage_1::RaiseShield(Ref<TouchDragObject> sticker) {
  WearShield();
  Play("quake_5_object_stick");
  Play("quake_5_{0}_surprise");
  Spawn(kSuccessEffect, Util::GetSlotWorldPos(_character, ForChild("{0}_shield")));
  sticker->SetActive(false);
  _touchGuide->Pause();
  _stickerBar->Out();
  Find("BG/Door/Open")->SetActive(true);  // with a grown-up in it: no child leaves alone
  After(0.8f, &Quake_Stage_1::RunOut);
}

// "Let's go!" waits for the voice behind "Wow!", and a quick child is out of the room by then: it is said through
// the sound layer itself, so that it is heard as the child leaves, before the next stage's first words.
void Quake_Stage_1::RunOut() {
  Sound::Play(ForChild("quake_5_{0}_breathe"));
  _character->Loop("10_quake/hold_run");
  Tween::LocalMove(_character, kBeforeTableLegs, kWalkSpeed).SpeedBased().Linear().OnComplete(Then([this] {
    Tween::LocalMove(_character, kBeforeMum, kWalkSpeed).SpeedBased().Linear().OnComplete(Then([this] {
      Tween::LocalMove(_character, kCloseToMum, kCloseToMumSeconds).Ease(Ease::OutQuad);
    }));
    ClearAfter(1.2f);
  }));
}

}  // namespace Game::Wardling::Scripts::_10_Quake
