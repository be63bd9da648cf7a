// The living room's first step: three of five things are asked for, one at a time.
#include <cctype>

#include "game/chapters/quake/quake_stage_1.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_10_Quake {
namespace {

constexpr int kItemsToPack = 3;
constexpr int kHeldOrder = 17;
constexpr int kLandingEffect = 2;
constexpr int kPoofEffect = 3;

// Lower-cases the name, so "Radio" would give "quake_radio". The unsigned char matters:
// std::tolower is undefined for negative values.
std::string PictureOf(std::string_view item) {
  std::string picture = "quake_";
  for (const unsigned char letter : item) picture += static_cast<char>(std::tolower(letter));
  return picture;
}

}  // namespace

void Quake_Stage_1::OfferItems() {
  for (const auto& item : _items) {
    Arm(item, {.press = Then(&Quake_Stage_1::TakeItem),
               .release = Then(&Quake_Stage_1::DropItem),
               .drag = Then(&Quake_Stage_1::MoveItem),
               .touchOrder = kHeldOrder});
  }
  OpenRequest(false);
  // Paused until an item is taken: the bag pulses only while TakeItem has resumed it.
  _bagScaleTween = Tween::Scale(_bagCollider, 1.05f, 0.3f).Linear().Yoyo().Pause();
  _touchGuide->soundKey = "quake_2_object_guide";
  SetYesItem();
}

// _cleaCnt is both the number of items packed and the index of the one wanted now, 0 for the first
// request and 2 for the last.
void Quake_Stage_1::SetYesItem() {
  const std::string_view wanted = _packItems.at(_cleaCnt);
  _touchGuide->AddObject(Find("BG")->Find(wanted));
  Play("quake_2_alarm");
  _bubble->Find<SpriteRenderer>("Item")->SetSprite(SpriteOf(PictureOf(wanted)));
  PopUp(_bubble).OnComplete(Then([this] {
    OpenRequest(true);
    _touchGuide->Play(kFirstHint);
  }));
}

// The state is kept as well as applied, because an item still flying home reads it when it lands.
void Quake_Stage_1::OpenRequest(bool open) {
  _isRequestOpen = open;
  for (const auto& item : _items) item->SetEnabled(open);
}

void Quake_Stage_1::TakeItem() {
  _touchGuide->Pause();
  Play("quake_2_object_select");
  _bagScaleTween.Resume();
}

void Quake_Stage_1::DropItem(Ref<TouchDragObject> item) {
  _bagScaleTween.Pause();
  SendItemHome(item, true);
}

// Runs during the drag, so an item is packed or refused as soon as it touches the bag, without
// waiting for a release.
void Quake_Stage_1::MoveItem(Ref<TouchDragObject> item) {
  if (!Util::IsIntersects(item->TouchCollider(), _bagCollider)) return;
  if (item->Name() == _packItems.at(_cleaCnt)) return Pack(item);
  Refuse(item);
}

void Quake_Stage_1::Pack(const Ref<TouchDragObject>& item) {
  // Closed before the hop starts, so that the items stay disabled until the next bubble is up.
  OpenRequest(false);
  _bagScaleTween.Pause();
  Disarm(item);
  Play("quake_2_object_in");
  Tween::Scale(item, 0.3f, kHopSeconds).Linear();
  Tween::Jump(item, _bagCollider->Position() + Vec3{0, 0.5f}, 2, kHopSeconds).Linear().OnComplete(Then([this, item] {
    Spawn(kLandingEffect, item->Position());
    item->SetActive(false);
    UISetter::Ggulung(_bagRoot);
  }));
  Tween::Kill(_bubble);
  // The hop and this shrink run side by side, and the count waits for the bubble, not for the
  // item's landing.
  Tween::Scale(_bubble, 0, kPopSeconds).Ease(Ease::InBack).OnComplete(Then(&Quake_Stage_1::CountItem));
}

void Quake_Stage_1::Refuse(const Ref<TouchDragObject>& item) {
  Play("quake_2_object_wrong");
  item->SetEnabled(false);
  // Disabled through the shake and the flight, the item goes home with bounces false, as it has
  // already been shaken.
  UISetter::Dori(item).OnComplete(Then(&Quake_Stage_1::SendItemHome, item, false));
}

void Quake_Stage_1::SendItemHome(Ref<TouchDragObject> item, bool bounces) {
  Play("quake_2_object_put");
  item->ComeBack(Then([this, item, bounces] {
    item->SetEnabled(_isRequestOpen);  // the right one may have been packed while this one flew
    _touchGuide->Play(kNextHint);
    if (bounces) UISetter::Ggulung(item);
  }));
}

void Quake_Stage_1::CountItem() {
  // Counts 1 and 2 lead to another request; 3 ends the packing.
  if (++_cleaCnt < kItemsToPack) {
    After(0.3f, &Quake_Stage_1::SetYesItem);
  } else {
    After(1, &Quake_Stage_1::ShoulderBag);
  }
}

void Quake_Stage_1::ShoulderBag() {
  Play("quake_2_bag_poof");
  // The poof takes its place from the bag, which then gives way to the two backpack layers that
  // are worn.
  Spawn(kPoofEffect, _bagRoot->Position() + Vec3{-0.5f, 0.5f});
  _bagRoot->SetActive(false);
  Wear("{0}_backpack_back");
  Wear("{0}_backpack_front");
  StartStep(Step::Hide);
}

}  // namespace Game::Wardling::Scripts::_10_Quake
