/*
 * Turns a press on a star into a filled row and reports the choice on release. Press handlers
 * carry their star's place in `startButtons` to `Select`, which stores it and redraws the row;
 * release handlers read the stored index.
 */
#include "module/popup/review_star.h"

#include "module/popup/define.h"

namespace Tarvo::Module::Popup {

namespace {

constexpr float kBelowStars = 68;

}  // namespace

void ReviewStar::OnCreate() {
  ClosablePopup::OnCreate();
  int index = 0;
  for (const auto& star : startButtons) {
    star->activeSize = 1;
    star->onPress.Add(Then(&ReviewStar::Select, index++));
    star->onRelease.Add(Then([this] { onClickStar(_curSelectedStarIndex); }));
  }
}

void ReviewStar::SetEmptyStarSpirte(const Sprite& sprite) {
  _emptyStarSprite = sprite;
  // Clearing redraws the whole row, which is how the new sprite gets shown; the setter of the
  // colour sprite does not redraw.
  Select(kNoStar);
}

void ReviewStar::Select(int index) {
  _curSelectedStarIndex = index;
  UpdateStarImage(index);
}

// The end is inclusive: 2 fills the first three stars, and kNoStar (-1) fills none.
void ReviewStar::UpdateStarImage(int endIndex) {
  int index = 0;
  for (const auto& star : startButtons)
    star->scaleTarget->SetSprite(index++ <= endIndex ? _colorStarSprite : _emptyStarSprite);
}

void ReviewStar::ResetPadding() {
  const Ref<Widget> title = titleText->GetWidget();
  // The height follows the title: 30 more units of text make the panel 30 taller.
  const Vec2 margins(2 * kSideMargin, kTopMargin + title->Height() + kGap + kBelowStars);
  backgroundImage->GetWidget()->SetSizeDelta(starsRectTr->Size() + margins);
  title->SetAnchoredY(-kTopMargin);
}

void ReviewStar::Describe(Fields& fields) {
  ClosablePopup::Describe(fields);
  fields("backgroundImage", backgroundImage);
  fields("startButtons", startButtons);
  fields("titleText", titleText);
  fields("starsRectTr", starsRectTr);
  fields("colorStarSprite", _colorStarSprite);
  fields("emptyStarSprite", _emptyStarSprite);
}

}  // namespace Tarvo::Module::Popup
