#include "game/chapters/fire/fire_stage_1_fire.h"

#include "game/common/util.h"
#include "module/sound/sound.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_09_Fire {
namespace {

constexpr float kSmallestShare = 0.5f;
constexpr float kGoOutSeconds = 0.3f;

}  // namespace

void Fire_Stage_1_Fire::OnCreate() {
  maxTime = Util::OneOf({1.f, 1.5f});
  collider = Get<Collider>();
  _originScale = Scale();
}

void Fire_Stage_1_Fire::OnCollision() {
  if (_die) return;
  _time += Time::Delta();
  if (_time < maxTime) {
    SetScale(_originScale * (1 - kSmallestShare * _time / maxTime));
    return;
  }
  OnDie(this);
  _die = true;
  collider->SetEnabled(false);
  Tween::Scale(this, 0, kGoOutSeconds).Linear().OnComplete(Then([this] {
    Sound::Play("fire_3_fire_off");
    if (_particle) InstantiateAt(_particle, Position(), Parent());
  }));
}

void Fire_Stage_1_Fire::Describe(Fields& fields) {
  fields("maxTime", maxTime);
  fields("particle", _particle);
}

}  // namespace Game::Wardling::Scripts::_09_Fire
