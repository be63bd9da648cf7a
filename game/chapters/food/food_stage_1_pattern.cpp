/*
 * Plays one drag stroke from its entrance to its completion. Show stores the guide and scales the
 * shape in, and ArmStar then hooks up the touch handlers and measures the stroke. Each drag adds
 * the finger's advance to _moveDis, and SetMoveDis turns that into the star's place on the curve.
 * Letting go slides the star back to the start, while reaching enough of the stroke snaps it to
 * the end and hands the curve to closeCallback.
 */
#include "game/chapters/food/food_stage_1_pattern.h"

#include <cmath>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_06_Food {
namespace {

constexpr float kEnough = 0.9f;  // of the stroke

}  // namespace

void Food_Stage_1_Pattern::OnCreate() {
  _touch = Find<TouchDragObject>("Touch");
  _bezierCurve = Find<BezierCurve>("Path");
}

void Food_Stage_1_Pattern::Show(Ref<GroupTouchGuide> guide, Action callback) {
  _touchGuide = std::move(guide);
  SetActive(true);
  Tween::Scale(this, 1, 0.5f)
      .From(0.f)
      .Ease(Ease::OutBack)
      .Delay(0.2f)
      .OnStart(Then([] { Sound::Play("poison_2_line_in"); }))
      .OnComplete(Then(&Food_Stage_1_Pattern::ArmStar))
      .OnComplete(std::move(callback));
}

void Food_Stage_1_Pattern::Hide() {
  _touchGuide->RemoveObject(_touch);
  SetActive(false);
}

void Food_Stage_1_Pattern::ArmStar() {
  _touch->InitObject(Then(&Food_Stage_1_Pattern::OnPress), Then(&Food_Stage_1_Pattern::OnRelease),
                     Then(&Food_Stage_1_Pattern::OnDrag));
  _touch->SetEnabled(true);
  _touchGuide->AddObject(_touch);
  _touchGuide->Play(GameStage::kFirstHint);
  // Measured straight from end to end along the direction, not along the bends: a downward curve
  // from y 2 to y -1 gives 3. SetMoveDis and OnDrag divide by it.
  _distance = std::abs(Along(_bezierCurve->GetPointAt(1) - _bezierCurve->GetPointAt(0)));
}

void Food_Stage_1_Pattern::OnPress() {
  Sound::Play("poison_2_star_select");
  Sound::Play("poison_2_star_point");
  _touchGuide->Pause();
  _startPos = InputManager::Instance().GetInputWorldPosition();
  _particleList.at(kTrail)->SetActive(true);
}

void Food_Stage_1_Pattern::OnDrag() {
  const Vec3 finger = InputManager::Instance().GetInputWorldPosition();
  const float advance = Along(finger - _startPos);
  // Moving backwards leaves _startPos alone, so the star holds its place and advances again only
  // once the finger passes its furthest point.
  if (advance <= 0) return;
  _startPos = finger;
  SetMoveDis(_moveDis + advance);
  // With a _distance of 3, the stroke completes at 2.7.
  if (_moveDis / _distance >= kEnough) Complete();
}

void Food_Stage_1_Pattern::OnRelease() {
  Sound::Play("poison_2_star_put");
  // Disabled until the star is back, so that a new press cannot add to _moveDis while the tween is
  // lowering it.
  _touch->SetEnabled(false);
  _particleList.at(kTrail)->SetActive(false);
  Tween::Value(this, _moveDis, 0, 0.2f, [this](float distance) { SetMoveDis(distance); })
      .Linear()
      .OnComplete(Then([this] {
        _touch->SetEnabled(true);
        _touchGuide->Play(GameStage::kNextHint);
      }));
}

void Food_Stage_1_Pattern::SetMoveDis(float distance) {
  _moveDis = distance;
  _touch->SetPosition(_bezierCurve->GetPointAt(Clamp01(_moveDis / _distance)));
}

void Food_Stage_1_Pattern::Complete() {
  Sound::Play("poison_2_star_stick");
  SetMoveDis(_distance);
  _touch->Release(false);
  Find<SpriteRenderer>("Line")->SetMaskInteraction(MaskInteraction::None);
  _particleList.at(kTrail)->SetActive(false);
  _particleList.at(kDone)->SetActive(true);
  Tween::PunchScale(_touch, {0.3f, 0.3f}, 0.3f, 3).OnComplete(Then([this] {
    After(0.2f, [this] { closeCallback(_bezierCurve); });
  }));
}

float Food_Stage_1_Pattern::Along(Vec3 way) const {
  switch (_type) {
    case kDown: return -way.y;
    case kRight: return way.x;
    case kUp: return way.y;
    default: return 0;
  }
}

void Food_Stage_1_Pattern::Describe(Fields& fields) {
  fields("type", _type);
  fields("particleList", _particleList);
}

}  // namespace Game::Wardling::Scripts::_06_Food
