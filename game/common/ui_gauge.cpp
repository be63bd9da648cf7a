/*
 * Slides the gauge in and out and moves its fill towards a count. In and Out act on _isIn, so a
 * repeated call covers no distance. SetCount only stores the goal; OnFrame raises the fill frame
 * by frame through SetValue, which sets the mask and the icon, and calls back when the goal is
 * reached.
 */
#include "game/common/ui_gauge.h"

#include <algorithm>

#include "game/common/ui_setter.h"
#include "module/sound/sound.h"
#include "platform/core/time.h"
#include "platform/scene/fields.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/widget.h"

namespace Game::Wardling::Scripts::Common {
namespace {

constexpr float kSlideSeconds = 0.5f;
// Canvas pixels from out of sight to its place.
constexpr float kTravelRight = 158;
constexpr float kTravelDown = -152;

}  // namespace

void UIGauge::OnCreate() { UISetter::SetActive(particle, false); }

// A vertical gauge enters to the right, a horizontal one downwards.
float UIGauge::Travel() const { return vertical ? kTravelRight : kTravelDown; }

Vec3 UIGauge::Enter(float maxCnt, float distance, bool soundPlay) {
  // The slides are relative, so a running one has to reach its end first. Finishing an Out hides
  // the gauge, which is why SetActive(true) comes after this.
  Tween::Complete(this);
  SetActive(true);
  if (soundPlay) Sound::Play("gauge_in");
  _currentCount = 0;
  _maxCount = maxCnt;
  SetValue(0);
  return Along(std::exchange(_isIn, true) ? 0 : distance);
}

void UIGauge::In(float maxCnt, Action callback, bool soundPlay) {
  Tween::LocalMove(this, Enter(maxCnt, Travel(), soundPlay), kSlideSeconds)
      .Relative()
      .Ease(Ease::OutBack)
      .OnComplete(std::move(callback));
}

void UIGauge::InBy(float maxCnt, float endValue, bool soundPlay) {
  const Vec3 way = Enter(maxCnt, endValue, soundPlay);
  if (vertical) {
    SetLocalPosition(LocalPosition() + way);
  } else {
    Tween::LocalMove(this, way, kSlideSeconds).Relative().Ease(Ease::OutBack);
  }
}

void UIGauge::Out(Action callback, bool soundPlay) {
  Tween::Complete(this);
  if (soundPlay) Sound::Play("gauge_out");
  const Vec3 way = Along(std::exchange(_isIn, false) ? -Travel() : 0);
  Tween::LocalMove(this, way, kSlideSeconds)
      .Relative()
      .Ease(Ease::InBack)
      .OnComplete(Then([this] { SetActive(false); }))
      .OnComplete(std::move(callback));
}

void UIGauge::BounceAndOut() {
  UISetter::Ggulung(icon).OnComplete(Then([this] { After(0.1f, &UIGauge::Out, Action{}, true); }));
}

void UIGauge::SetCount(float cnt, Action callback) {
  // A callback still waiting from an earlier SetCount is replaced and will not run.
  _callBack = std::move(callback);
  _currentCount = cnt;
  isFillAni = true;
}

void UIGauge::Score(float cnt) {
  UISetter::Ggulung(icon);
  SetCount(cnt);
}

void UIGauge::SetColor(Color back, Color fill) {
  Find<Image>("Back")->SetColor(back);
  rectTransform->Find<Image>("Fill")->SetColor(fill);
}

void UIGauge::SetIcon(Sprite sprite) {
  icon->SetSprite(std::move(sprite));
  icon->SetNativeSize();
}

void UIGauge::SetValue(float value) {
  _tempGauge = std::min(value, 1.f);
  const Vec2 size = Widget::Of(rectTransform)->Size();
  const float maskSize = vertical ? size.y : size.x;
  // With a mask 200 long and a value of 0.25, 50 stay visible and the edge lies at 50 - 100 = -50
  // from the middle. A reversed vertical gauge shows 150, with its edge at 50.
  const float shown = (vertical && reverse ? 1 - _tempGauge : _tempGauge) * maskSize;
  RectMask::Padding padding;
  if (vertical) {
    padding.top = maskSize - shown;
  } else if (Scale().x != 0) {
    padding.right = (maskSize - shown) / Scale().x;
  }
  rectTransform->Get<RectMask>()->SetPadding(padding);
  const float edge = shown - maskSize / 2;
  if (icon) icon->SetLocalPosition(vertical ? Vec3{0, edge} : Vec3{edge, 0});
}

void UIGauge::OnFrame() {
  // A count of 3 out of 4 gives 0.75, which takes about 1.9 s from empty at a speed of 0.4.
  // Without a maximum the goal is 0.
  const float target = _maxCount > 0 ? std::min(_currentCount / _maxCount, 1.f) : 0;
  if (_tempGauge < target) {
    SetValue(_tempGauge + fillSpeed * Time::Delta());
    UISetter::SetActive(particle, true);
  } else if (isFillAni) {
    // The flag is cleared before the callback runs, so a SetCount made inside it stays pending and
    // isn't wiped out.
    isFillAni = false;
    UISetter::SetActive(particle, false);
    _callBack.Take()();
  }
}

void UIGauge::Describe(Fields& fields) {
  fields("rectTransform", rectTransform);
  fields("icon", icon);
  fields("vertical", vertical);
  fields("reverse", reverse);
  fields("fillSpeed", fillSpeed);
  fields("particle", particle);
}

}  // namespace Game::Wardling::Scripts::Common
