// The first-aid case, and then the tweezers that lift the grit out of the wound onto a tray.
#include <algorithm>
#include <array>

#include "game/chapters/scrape/scrape_stage_1.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_04_Scrape {
namespace {

constexpr int kRightItems = 3;
constexpr int kGritPieces = 4;
constexpr int kCaseItemOrder = 9;
constexpr int kItemOrderOnTray = 8;
constexpr float kHop = 0.3f;
constexpr float kTweezersHandX = 4.69f;
constexpr Vec3 kCaseAway{4.6f, -2.6f, 0};
constexpr float kCaseAwaySeconds = 0.5f;  // as long as the case takes to shrink
constexpr Vec3 kZoomedChild{-2.4f, -2.27f, 0};
constexpr std::array kGritTurns{-20.f, 15.f, 30.f, -15.f};  // by the piece's name

}  // namespace

// --- The first-aid case ---

void Scrape_Stage_1::OpenCase() {
  _aidPopup->Show(Then([this] {
    Play("scrape_1_case_open");
    _aidPopup->popupBack->Find<Skeleton>("Front")->Play("open").OnComplete(
        Then([this] { BringHand(_hand, "scrape_1_hand_in").OnComplete(Then(&Self::OfferTray)); }));
  }));
}

// Everything in the case can be taken out; the hint shows only the three things that a scrape needs.
void Scrape_Stage_1::OfferTray() {
  Play("scrape_1_blink");
  UISetter::BlinkOutlines(_handBlink);
  for (int i = 0; i < std::ssize(_aidObjects); ++i) {
    const auto& item = _aidObjects[i];
    Arm(item, {.press = Then(&Self::OnPress),
               .release = Then(&Self::OnRelease),
               .drag = Then(&Self::OnDrag),
               .touchOrder = kCaseItemOrder});
    if (i < kRightItems) Hint(item, "scrape_1_object_guide");
  }
}

void Scrape_Stage_1::MoveCaseItem(const Ref<TouchDragObject>& item) {
  const auto index = static_cast<int>(std::ranges::find(_aidObjects, item) - _aidObjects.begin());
  if (index < kRightItems) {
    if (Util::IsContains(item->TouchCollider(), _handBlink[index]->Position())) PlaceItem(item, index);
  } else if (Util::IsIntersects(item->TouchCollider(), _trayCollider)) {
    RejectItem(item);
  }
}

void Scrape_Stage_1::PlaceItem(const Ref<TouchDragObject>& item, int index) {
  if (++_clearCnt == kRightItems) {
    _trayCollider->SetEnabled(false);
    for (const auto& other : _aidObjects) other->SetEnabled(false);
  }
  Disarm(item);
  const Ref<SpriteRenderer>& outline = _handBlink[index];
  Tween::Kill(outline);
  outline->SetActive(false);
  item->SetParent(_trayCollider);
  Tween::Rotate(item, 0, kHop);
  Tween::Scale(item, 0.8f, kHop).Linear();
  Tween::Jump(item, outline->Position(), 2, kHop).Linear().OnComplete(Then(&Self::LandItem, item));
}

void Scrape_Stage_1::LandItem(const Ref<TouchDragObject>& item) {
  Play("scrape_1_object_stick");
  Spawn(kSparkle, item->Position());
  UISetter::Ggulung(item).OnComplete(Then([item] { item->sprite->SetOrder(kItemOrderOnTray); }));
  if (_clearCnt < kRightItems) return _touchGuide->Play(kNextHint);
  After(0.2f, [this] { _hand->SlideOut("scrape_1_hand_out").OnComplete(Then(&Self::CloseCase)); });
}

void Scrape_Stage_1::CloseCase() {
  _trayCollider->SetActive(false);
  Play("scrape_1_case_close");
  _aidPopup->popupBack->Find<Skeleton>("Front")->Play("close");
  _aidPopup->popupBack->Get<Skeleton>()->Play("close").OnComplete(Then([this] {
    // Shrinking, it goes off towards the grown-up's hand, not down onto her face.
    Tween::LocalMove(_aidPopup->popupBack, kCaseAway, kCaseAwaySeconds).Ease(Ease::InQuad);
    _aidPopup->Hide(Later(0.3f, &Self::StartStep, Step::Tweezers));
  }));
}

// Not for a scrape: it shakes its head and goes back into the case.
void Scrape_Stage_1::RejectItem(const Ref<TouchDragObject>& item) {
  Play("scrape_1_object_wrong");
  item->SetEnabled(false);
  UISetter::Dori(item).OnComplete(Then([this, item] {
    item->ComeBack(Then([this, item] {
      if (_clearCnt >= kRightItems) return item->SetEnabled(false);
      _touchGuide->Play(kNextHint);
    }));
  }));
}

// --- The tweezers ---

void Scrape_Stage_1::ZoomOnWounds() {
  _clearCnt = 0;
  Play("scrape_2_zoom");
  Tween::Scale(Find("BG"), 1.5f, kHop).Linear();
  Tween::Scale(_character, 1, kHop).Linear();
  Tween::LocalMove(_character, kZoomedChild, kHop).Linear();
  const Ref<Object> closeUp = Find("BG_1");
  closeUp->SetActive(true);
  for (const auto& sprite : closeUp->GetAllInChildren<SpriteRenderer>()) Tween::Fade(sprite, 1, kHop).From(0.f);
  for (const auto& skeleton : closeUp->GetAllInChildren<Skeleton>()) UISetter::DoFadeSpine(skeleton, 0, 1, kHop);
  After(0.8f, [this] { _armPopup->Show(Then(&Self::ShowArm)); });
}

void Scrape_Stage_1::ShowArm() {
  Play("narr_safe_44");
  _trayCollider = _tray->Get<BoxCollider>();
  _pincett->SetActive(true);
  _hand->SetLocalPosition({kTweezersHandX, _hand->startPos.y, 0});
  BringHand(_hand, "scrape_1_hand_in").OnComplete(Then(&Self::ArmTool, _pincett, 1.2f));
  _tray->SlideIn().OnComplete(Then([this] {
    Play("scrape_1_blink");
    UISetter::BlinkOutlines(_trayBlink);
  }));
}

// One piece at a time: a piece under the tip is taken only while the tweezers are empty.
void Scrape_Stage_1::MoveTweezers() {
  if (isGrab) {
    if (Util::IsIntersects(_pincettCollider, _trayCollider)) PutGritOnTray();
    return;
  }
  for (const auto& grit : _armObjectColliders) {
    if (Util::IsIntersects(grit, _pincettCollider)) return PickGrit(grit);
  }
}

void Scrape_Stage_1::PickGrit(const Ref<BoxCollider>& grit) {
  isGrab = true;
  grit->SetEnabled(false);
  _grit = grit;
  _grit->SetParent(_pincettCollider);
  _grit->SetLocalPosition({});
  _grit->Get<SpriteRenderer>()->SetOrder(_pincettTop->Order() - 1);
  _pincettTop->SetSprite(_atlas.GetSprite("fall_pincette_top_1"));
  Play("scrape_2_tong_pick");
  Spawn(kPickUp, _grit->Position(), _grit);
}

void Scrape_Stage_1::PutGritOnTray() {
  const int placed = _clearCnt;
  _pincettTop->SetSprite(_atlas.GetSprite("fall_pincette_top_0"));
  isGrab = false;
  const Ref<SpriteRenderer>& outline = _trayBlink[placed];
  Tween::Kill(outline);
  outline->SetActive(false);

  const Ref<BoxCollider> grit = std::exchange(_grit, nullptr);
  grit->SetParent(_tray);
  grit->Get<SpriteRenderer>()->SetOrder(placed + 1);
  Tween::Rotate(grit, kGritTurns.at(std::stoi(grit->Name())), kHop);
  Tween::Scale(grit, 0.8f, kHop).Linear();
  const Vec3 place = outline->Position() + Vec3{0, placed >= 2 ? 0.1f : 0};
  Tween::Jump(grit, place, 2, kHop).Linear().OnComplete(Then(&Self::LandGrit, grit));

  if (++_clearCnt < kGritPieces) return;
  _pincettCollider->SetEnabled(false);
  _pincett->Release(false);
  _touchGuide->RemoveAllObject();
}

void Scrape_Stage_1::LandGrit(const Ref<BoxCollider>& grit) {
  Play("scrape_2_tong_stick");
  Spawn(kSparkle, grit->Position());
  UISetter::Ggulung(grit);
  if (_clearCnt == kGritPieces) After(0.2f, &Self::TweezersDone);
}

// The glove takes the tweezers out through the window's edge, cut by it as its sleeve is.
void Scrape_Stage_1::TweezersDone() {
  _tray->SlideOut();
  _pincett->Get<SpriteRenderer>()->SetMaskInteraction(MaskInteraction::Inside);
  _pincettTop->SetMaskInteraction(MaskInteraction::Inside);
  UISetter::ObjectOut(_pincett, 9.5f, kHorizontal, InOutObject::kSlideSeconds, "scrape_2_tong_out")
      .OnComplete(Then([this] {
        _pincett->SetActive(false);
        _armPopup->Hide();
        // Washing comes first, and is said once the word about tweezers has been heard whole.
        Play("narr_safe_59");
        Play("scrape_3_mabu_rinse");
        After(0.2f, &Self::StartStep, Step::Bottle);
      }));
}

}  // namespace Game::Wardling::Scripts::_04_Scrape
