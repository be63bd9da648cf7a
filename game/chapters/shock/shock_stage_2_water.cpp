#include "game/chapters/shock/shock_stage_2_water.h"

#include <algorithm>

#include "game/common/util.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_08_Shock {
namespace {

constexpr float kSmallestShare = 0.5f;  // of its size, just before it dries
constexpr float kFollowRate = 0.5f;     // share of the way to the mop, a second

}  // namespace

void Shock_Stage_2_Water::OnFirstFrame() {
  maxTime = Util::OneOf({0.3f, 0.5f});
  collider = Get<Collider>();
  _sprite = GetInChildren<SpriteRenderer>();
}

void Shock_Stage_2_Water::OnCollision(Vec3 position) {
  if (_die) return;
  _time += Time::Delta();
  if (_time >= maxTime) {
    OnDie(this);
    _die = true;
    collider->SetEnabled(false);
    Tween::Scale(this, 0, 0.3f).Linear();
    return;
  }
  SetScale(1 - kSmallestShare * _time / maxTime);
  const float share = std::clamp(Time::Delta() * kFollowRate, 0.f, 1.f);
  SetPosition(Position() + (position - Position()) * share);
}

}  // namespace Game::Wardling::Scripts::_08_Shock
