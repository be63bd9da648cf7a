/*
 * Runs a small reading test: a sentence names three colours in a random order, and the circles
 * must be tapped in that order. SetQuestion draws the order, OnTouchColorButton collects taps and
 * judges them at the third, and a wrong answer goes through Shake to CountMiss, which asks anew or
 * closes the popup. Colours are numbered by their place in Circles(), and the names, the taps and
 * `_correctList` all share that numbering.
 */
#include "module/popup/kidslock.h"

#include "module/localize/localize_resource_manager.h"
#include "module/popup/define.h"
#include "platform/core/random.h"
#include "platform/text/arabic.h"

namespace Tarvo::Module::Popup {

namespace {

constexpr int kShuffles = 10;
constexpr int kMissesForgiven = 2;
constexpr float kShakeReach = 10;
constexpr float kSwingSeconds = 0.1f;

}  // namespace

void Kidslock::OnCreate() {
  ClosablePopup::OnCreate();
  ResetPadding();
  int index = 0;
  // The index is fixed here, so it still means the same colour after SetQuestion has rearranged
  // the circles on screen.
  for (const auto& circle : Circles()) circle->onRelease.Add(Then(&Kidslock::OnTouchColorButton, circle, index++));
}

void Kidslock::SetQuestion(std::string contents, std::string yellow, std::string green, std::string blue) {
  _contents = std::move(contents);
  _yellow = std::move(yellow);
  _green = std::move(green);
  _blue = std::move(blue);

  _correctList = {0, 1, 2};
  // Swaps keep the list a permutation of 0, 1 and 2, so each colour is asked for once. {2, 0, 1}
  // asks for blue, yellow, green. Range's upper bound has to be exclusive for the index to stay
  // inside the list.
  for (int i = 0; i < kShuffles; ++i) std::swap(_correctList[Random::Range(0, kCircles)], _correctList[i % kCircles]);

  const std::array names{_yellow, _green, _blue};
  const std::string question =
      Format(_contents, names[_correctList[0]], names[_correctList[1]], names[_correctList[2]]);
  // Shaping works on the whole sentence, so it has to come after the names are filled in.
  titleText->SetText(Localize::LocalizeResourceManager::Instance().isUseArabic ? ShapeArabic(question) : question);

  _touchList.clear();
  // Changes only the order among siblings, not the numbering, so the circles' places give no hint
  // of the answer.
  for (int i = 0; i < kShuffles; ++i) Circles()[Random::Range(0, kCircles)]->SetSiblingIndex(0);
}

void Kidslock::ResetQuestion() {
  for (const auto& circle : Circles()) {
    circle->PlayedOnce = false;
    circle->Get<Image>()->SetColor(ACTIVE_COLOR);
  }
  // The parameters are taken by value, so the members are copied before SetQuestion assigns to
  // them. `_wrongCount` is left alone, and misses add up over the questions.
  SetQuestion(_contents, _yellow, _green, _blue);
}

void Kidslock::OnTouchColorButton(const Ref<Core::CustomUIButton>& btn, int index) {
  // Taps do not count while the popup shakes, as the old answer is still in `_touchList` until
  // CountMiss asks again.
  if (_shake.IsAlive() || _correctList.empty()) return;
  btn->Get<Image>()->SetColor(INACTIVE_COLOR);
  _touchList.push_back(index);
  if (_touchList.size() != _correctList.size()) return;
  if (IsEqualList(_touchList, _correctList)) {
    _successCallback(this);
  } else {
    Shake();
  }
}

void Kidslock::Shake() {
  const auto swing = [this](float x, float seconds) { return Tween::LocalMoveX(this, x, seconds).Linear(); };
  // The outer swings cover half the distance in half the time, so the speed stays even. The whole
  // takes 0.05 + 0.1 + 0.1 + 0.05 = 0.3 seconds and ends at x = 0.
  _shake = Tween::Sequence(this)
               .Append(swing(-kShakeReach, kSwingSeconds / 2))
               .Append(swing(kShakeReach, kSwingSeconds))
               .Append(swing(-kShakeReach, kSwingSeconds))
               .Append(swing(0, kSwingSeconds / 2))
               .OnComplete(Then(&Kidslock::CountMiss));
}

void Kidslock::CountMiss() {
  if (++_wrongCount <= kMissesForgiven) {
    ResetQuestion();
  } else {
    // Fires the exit button's own event, so a third miss runs the same listeners as a press of
    // that button.
    exitButton->onComplete();
  }
}

void Kidslock::ResetPadding() {
  const Ref<Widget> title = titleText->GetWidget();
  const float aboveCircles = kTopMargin + title->Height() + kGap;
  backgroundImage->GetWidget()->SetSizeDelta(
      {title->Width() + 2 * kSideMargin, aboveCircles + buttonsRect->Height() + kBottomMargin});
  title->SetAnchoredY(-kTopMargin);
  buttonsRect->SetAnchoredY(-aboveCircles);
}

void Kidslock::Describe(Fields& fields) {
  ClosablePopup::Describe(fields);
  fields("backgroundImage", backgroundImage);
  fields("titleText", titleText);
  fields("circle1Button", circle1Button);
  fields("circle2Button", circle2Button);
  fields("circle3Button", circle3Button);
  fields("buttonsRect", buttonsRect);
}

}  // namespace Tarvo::Module::Popup
