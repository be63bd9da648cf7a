#include "game/chapters/shock/shock_stage_2_water.h"

#include <algorithm>

#include "platform/core/time.h"

namespace Game::Wardling::Scripts::_08_Shock {
namespace {

constexpr float kFollowRate = 0.5f;  // share of the way to the mop, a second

}  // namespace

void Shock_Stage_2_Water::OnFirstFrame() {
  Prepare({0.3f, 0.5f});
  _sprite = GetInChildren<SpriteRenderer>();
}

void Shock_Stage_2_Water::OnCollision(Vec3 position) {
  if (!Rub()) return;
  const float share = std::clamp(Time::Delta() * kFollowRate, 0.f, 1.f);
  SetPosition(Position() + (position - Position()) * share);
}

}  // namespace Game::Wardling::Scripts::_08_Shock
