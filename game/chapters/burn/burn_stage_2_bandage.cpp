/*
 * Turns a downward finger drag into a roll's travel along a curve, uncovering one bandage layer
 * behind it. Ready places the roll and ArmRoll makes it draggable; OnDrag then adds up the pull
 * until Finish takes over and runs the callback, from which the stage readies the next layer. The
 * owner must set the press and release callbacks before the roll is armed, since both are called
 * unchecked.
 */
#include "game/chapters/burn/burn_stage_2_bandage.h"

#include <cmath>

#include "game/common/ui_setter.h"
#include "module/input/input_manager.h"
#include "module/sound/sound.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_07_Burn {
namespace {

constexpr float kFirstCounted = 0.1f;  // of the path, where the roll stands before it is pulled
constexpr float kDone = 0.9f;
constexpr Vec3 kGripReach{3, 0};  // from the right, in the roll's own units
constexpr float kGripSeconds = 0.35f;

}  // namespace

// Looks the path up afresh, so the stage can ask for the start and end points before Ready has
// run.
Vec3 Burn_Stage_2_Bandage::PointAt(float share) const { return Find<BezierCurve>("Path")->GetPointAt(share); }
Vec3 Burn_Stage_2_Bandage::StartPos() const { return PointAt(0); }
Vec3 Burn_Stage_2_Bandage::EndPos() const { return PointAt(1); }

void Burn_Stage_2_Bandage::Ready(Action callback) {
  _callBack = std::move(callback);
  _touch = Find<TouchDragObject>("Touch");
  _touchSpine = _touch->Get<Skeleton>();
  _bezierCurve = Find<BezierCurve>("Path");
  SetActive(true);
  // Height only, because OnDrag measures the pull by y alone; sideways bends in the path add
  // nothing.
  _distance = std::abs(StartPos().y - EndPos().y);

  const auto layer = Get<SpriteRenderer>();
  // Later rolls come out from behind the leg at order 2, reach the start, then pass to the front
  // at order 12. The layer stays hidden and the roll unarmed until that ends.
  if (idx != 0) {
    _touchSpine->SetOrder(2);
    _touch->SetPosition(PointAt(0.4f));
    _touch->SetRotation(rotateZ);
    _touchSpine->Loop("roll");
    layer->SetEnabled(false);
    Tween::SequenceOn(_touch)
        .Append(Tween::Move(_touch, StartPos(), 0.1f))
        .Call(Then([this] { _touchSpine->SetOrder(12); }))
        .Append(Tween::Move(_touch, PointAt(kFirstCounted), 0.1f))
        .OnComplete(Then([this, layer] {
          _touchSpine->Loop("idle");
          layer->SetEnabled(true);
          layer->SetMaskInteraction(MaskInteraction::Inside);
          ArmRoll();
        }));
  } else {
    layer->SetMaskInteraction(MaskInteraction::Inside);
    _touch->SetPosition(StartPos());
    _touch->SetRotation(rotateZ);
    ArmRoll();
  }
  Log::Info("Distance: {0}", _distance);
}

void Burn_Stage_2_Bandage::ArmRoll() {
  _touch->InitObject(Then(&Burn_Stage_2_Bandage::OnPress), Then(&Burn_Stage_2_Bandage::OnRelease),
                     Then(&Burn_Stage_2_Bandage::OnDrag), TouchDragObject::EObjectType::NormalObject, 1.2f, 0);
  _touch->SetEnabled(true);
}

void Burn_Stage_2_Bandage::OnPress() {
  _startPos = Tarvo::Module::Input::InputManager::Instance().GetInputWorldPosition();
  _touchSpine->Loop("roll");
  pressCallBack();
}

void Burn_Stage_2_Bandage::OnRelease() {
  _touchSpine->Loop("idle");
  releaseCallBack();
}

void Burn_Stage_2_Bandage::OnDrag() {
  const Vec3 finger = Tarvo::Module::Input::InputManager::Instance().GetInputWorldPosition();
  // _startPos keeps the lowest point of this press, so going up and down again adds nothing until
  // the finger passes it. OnPress resets it but not _moveDis, so several strokes add up.
  if (_startPos.y - finger.y <= 0) return;  // only the way down counts, and only once
  _moveDis += _startPos.y - finger.y;
  if (!Sound::IsPlaying("burn_12_banding_01")) Sound::Play("burn_12_banding_01");
  _startPos = finger;
  // With a height of 4.5, a pull of 2.25 gives 0.1 + 0.9 * 0.5 = 0.55; a pull of about 4 reaches
  // kDone.
  const float share = kFirstCounted + (1 - kFirstCounted) * _moveDis / _distance;
  _touch->SetPosition(PointAt(share));
  if (share >= kDone) Finish();
}

void Burn_Stage_2_Bandage::Finish() {
  _touch->Release(false);
  Tween::Move(_touch, EndPos(), 0.2f).OnComplete(Then([this] {
    Sound::Play("burn_12_banding_particle");
    if (!_particleList.empty()) InstantiateAt(_particleList.front(), _touch->Position());
    Get<SpriteRenderer>()->SetMaskInteraction(MaskInteraction::None);
    if (idx == kLastLayer) {
      _touchSpine->Loop("idle");
      // A grown-up's hand reaches in from the right and takes the roll away.
      const Ref<Node> grip = _touch->Find("Grip");
      grip->SetActive(true);
      // The hand arrives in 0.35 seconds, before the roll leaves at 0.5.
      Tween::LocalMove(grip, grip->LocalPosition(), kGripSeconds)
          .From(grip->LocalPosition() + kGripReach)
          .Ease(Ease::OutQuad);
      UISetter::ObjectOut(_touch, 9.5f, !kVertical, 0.6f, "burn_12_band_out").Delay(0.5f).OnComplete(Then([this] {
        _callBack.Take()();
      }));
      return;
    }
    Sound::Play("burn_12_banding_02");
    _touchSpine->SetOrder(2);
    Tween::Move(_touch, PointAt(0.5f), 0.2f).Delay(0.1f).OnComplete(Then([this] {
      _touch->SetActive(false);
      _callBack.Take()();
    }));
  }));
}

void Burn_Stage_2_Bandage::Describe(Fields& fields) {
  fields("idx", idx);
  // In degrees of the scene's own making, applied to the roll as it is placed.
  fields("rotateZ", rotateZ);
  fields("particleList", _particleList);
}

}  // namespace Game::Wardling::Scripts::_07_Burn
