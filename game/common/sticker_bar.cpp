/*
 * Runs the tray from its slide in to the marks on its items. In slides and then calls Init, which
 * arms the items; a press and a pull to the left lead to SelectItem, which hides the item and
 * gives the touch to selectSticker. The stage answers with ComebackSticker, with
 * RemoveSelectSticker and ReadySticker, or with QuizResult. These rely on _selectOriginSticker,
 * which SelectItem sets, so a pull has to come first.
 */
#include "game/common/sticker_bar.h"

#include <algorithm>

#include "game/common/game_stage.h"
#include "game/common/touch_drag_object.h"
#include "game/common/ui_setter.h"
#include "game/common/util.h"
#include "module/input/input_manager.h"
#include "module/resolution/sprite_adjustment.h"
#include "module/sound/sound.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::Common {
namespace {

using Tarvo::Module::Resolution::SpriteAdjustment;

constexpr float kTravel = 2.83f;
constexpr float kPullDistance = 1;
constexpr float kFlightSeconds = 0.3f;
constexpr Vec3 kParked{-15, 0};

Ref<SpriteRenderer> ImageOf(const Ref<UserInput>& item) { return item->Find<SpriteRenderer>("Image"); }

bool IsMarked(const Ref<UserInput>& item) {
  const auto quiz = item->TryFind("Quiz");
  return quiz && quiz->IsActiveSelf();
}

void Mark(const Ref<UserInput>& item, std::string_view name, float seconds) {
  const auto quiz = item->Find("Quiz");
  const auto mark = quiz->Find(name);
  // An active "Quiz" child is what IsMarked looks for, so from here on StickerTouchEnable leaves
  // the item off.
  quiz->SetActive(true);
  mark->SetActive(true);
  Tween::Scale(mark, 1, seconds).From(0.f).Ease(Ease::OutBack);
}

}  // namespace

void StickerBar::OnFirstFrame() {
  if (const auto anchor = Get<SpriteAdjustment>()) anchor->SetAnchor();
  FindItems();
}

void StickerBar::FindItems() {
  // Several methods call this, and the first one does the lookup. Later calls stop here, so they
  // don't switch off items that Init has armed.
  if (!items.empty()) return;
  items = Find("Items")->GetAllInChildren<UserInput>();
  StickerTouchEnable(false);
}

void StickerBar::ShuffleItemImage() {
  FindItems();
  std::vector<Sprite> sprites;
  // Only the pictures trade places. The items keep their order, so selectStickerIdx tells the
  // place in the bar and not the picture.
  for (const auto& item : items) sprites.push_back(ImageOf(item)->GetSprite());
  Util::ShuffleArray(sprites);
  for (size_t index = 0; index < items.size(); ++index) ImageOf(items[index])->SetSprite(sprites[index]);
}

// The anchor moves along, so that a change of the screen's shape does not put the bar away.
Tween StickerBar::Slide(float by) {
  return Tween::LocalMoveX(this, by, 0.6f).Relative().OnComplete(Then([this, by] {
    const auto anchor = Get<SpriteAdjustment>();
    if (!anchor) return;
    anchor->offset.x += by;
    anchor->SetAnchor();
  }));
}

void StickerBar::In(Ref<GroupTouchGuide> touchGuide, Action callback) {
  Sound::Play("stickerbar_in");
  // In moves by -2.83 and Out by +2.83, so a pair of them brings the bar and its anchor offset
  // back to where they were.
  Slide(-kTravel)
      .Ease(Ease::OutBack)
      .OnComplete(Then(&StickerBar::Init, std::move(touchGuide)))
      .OnComplete(std::move(callback));
}

void StickerBar::Out(Action callback) {
  Sound::Play("stickerbar_out");
  Slide(kTravel).Ease(Ease::InBack).OnComplete(std::move(callback));
}

void StickerBar::Init(Ref<GroupTouchGuide> touchGuide) {
  _groupTouchGuide = std::move(touchGuide);
  FindItems();
  for (const auto& item : items) {
    item->SetEnabled(true);
    // Init runs on each In. Without this, a second one would leave every handler added twice;
    // handlers of other owners stay.
    for (auto* event : {&item->onPress, &item->onDrag, &item->onRelease}) event->RemoveOwnedBy(*this);
    item->onPress.Add(Then(&StickerBar::OnPress));
    item->onDrag.Add(Then(&StickerBar::OnDrag));
    item->onRelease.Add(Then(&StickerBar::OnRelease));
    if (_groupTouchGuide) _groupTouchGuide->AddObject(item);
  }
  Hint(GameStage::kFirstHint);
}

void StickerBar::Hint(float delay) {
  if (_groupTouchGuide) _groupTouchGuide->Play(delay);
}

void StickerBar::OnPress(Ref<UserInput> item) {
  Sound::PlayIfSet(pressSoundKey);
  // A tween still running on the item would write over the scale set next.
  Tween::Kill(item);
  item->SetScale(touchScale);
  _positionBefore = InputManager::Instance().GetInputWorldPosition();
  if (_groupTouchGuide) _groupTouchGuide->Pause();
}

void StickerBar::OnDrag(Ref<UserInput> item) {
  // Only a pull to the left counts: after a press at x = 5 the finger has to get below x = 4.
  if (InputManager::Instance().GetInputWorldPosition().x - _positionBefore.x < -kPullDistance) SelectItem(item);
}

void StickerBar::OnRelease(Ref<UserInput> item) {
  item->SetScale(1);
  Hint(GameStage::kNextHint);
}

void StickerBar::SelectItem(const Ref<UserInput>& item) {
  const Vec3 finger = InputManager::Instance().GetInputWorldPosition();
  selectStickerIdx = static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin());
  _selectOriginSticker = item;
  // This switches off the pulled item too, so no second item can be pulled while the copy is out.
  StickerTouchEnable(false);
  item->SetActive(false);
  // The press enlarged it, and it must have its normal size when it is shown again.
  item->SetScale(1);

  const Sprite sprite = ImageOf(item)->GetSprite();
  selectStickerResourcesName = sprite.ShortName();
  selectSticker->Get<SpriteRenderer>()->SetSprite(sprite);
  selectSticker->SetScale(selectStickerScale);
  selectSticker->SetEnabled(true);
  selectSticker->SetPosition(finger);
  Util::SetupUserInputCollider2d(selectSticker);
  // This comes last: the copy has its picture, place and collider by the time it takes over the
  // touch.
  InputManager::Instance().SetTarget(selectSticker);
}

void StickerBar::InitSelectSticker() {
  Tween::Kill(selectSticker);
  selectSticker->SetPosition(kParked);
  selectSticker->SetScale(1);
}

void StickerBar::StickerTouchEnable(bool enable) {
  for (const auto& item : items) {
    // Switching off applies to marked items as well; only switching on passes over them.
    if (!enable || !IsMarked(item)) item->SetEnabled(enable);
  }
}

void StickerBar::RemoveSelectSticker() {
  // The item itself stays hidden, as SelectItem left it.
  if (_groupTouchGuide) _groupTouchGuide->RemoveObject(_selectOriginSticker);
}

void StickerBar::ReadySticker() {
  InitSelectSticker();
  StickerTouchEnable(true);
  Hint(GameStage::kNextHint);
}

Tween StickerBar::FlyBack(const Ref<Node>& sticker) {
  // Both tweens take the same time, so the end of the returned jump is also the end of the
  // scaling.
  Tween::Scale(sticker, ImageOf(_selectOriginSticker)->Scale(), kFlightSeconds);
  return Tween::Jump(sticker, _selectOriginSticker->Position(), 1, kFlightSeconds);
}

Tween StickerBar::RestoreItem() {
  _selectOriginSticker->SetActive(true);
  return UISetter::Ggulung(_selectOriginSticker);
}

void StickerBar::ComebackSticker(const Ref<UserInput>& selectItem) {
  // The item reappears only after the flight, and ReadySticker parks the copy in the same step, so
  // the two don't stay on top of each other.
  FlyBack(selectItem).OnComplete(Then([this] {
    RestoreItem();
    ReadySticker();
  }));
}

void StickerBar::QuizResult(bool right, const Action& callback) {
  // The copy can't be grabbed while the answer plays out. After a wrong one OfferTheOthers
  // switches it on again.
  selectSticker->SetEnabled(false);
  if (!right) {
    FlyBack(selectSticker).OnComplete(Then(&StickerBar::CrossOut));
    return;
  }
  // The caller hears of a right answer at once, before the item grows back and the marks appear.
  callback();
  InitSelectSticker();
  if (_groupTouchGuide) _groupTouchGuide->RemoveAllObject();
  _selectOriginSticker->SetActive(true);
  Tween::Scale(_selectOriginSticker, 1, 0.3f).From(0.f).Ease(Ease::OutBack).OnComplete(Then(&StickerBar::MarkAll));
}

void StickerBar::MarkAll() {
  // The chosen item has to be marked first: the loop passes over marked items, and would otherwise
  // cross it out too. Items crossed out by earlier wrong answers are passed over in the same way.
  Mark(_selectOriginSticker, "Right", 0.5f);
  for (const auto& item : items) {
    if (!IsMarked(item)) Mark(item, "Wrong", 0.5f);
  }
}

void StickerBar::CrossOut() {
  InitSelectSticker();
  Sound::Play("stickerbar_x");
  Mark(_selectOriginSticker, "Wrong", 0.3f);
  RestoreItem().OnComplete(Then(&StickerBar::OfferTheOthers));
}

void StickerBar::OfferTheOthers() {
  selectSticker->SetEnabled(true);
  // The crossed-out item is back in view but no longer hinted at, and its mark keeps ReadySticker
  // from enabling it.
  RemoveSelectSticker();
  ReadySticker();
}

void StickerBar::Describe(Fields& fields) {
  fields("selectSticker", selectSticker);
  fields("touchScale", touchScale);
  fields("selectStickerScale", selectStickerScale);
  fields("pressSoundKey", pressSoundKey);
  fields("atlas", atlas);
}

}  // namespace Game::Wardling::Scripts::Common
