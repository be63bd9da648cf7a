#pragma once

#include <array>
#include <vector>

#include "game/common/game.h"
#include "game/common/limited_random_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::_06_Food {

// The king of the bacteria. He attacks on a timer, loses his rotten treasures as he is hit, and ends up tiny.
class Food_Stage_2_Boss : public Component {
 public:
  static constexpr int MAX_HP = 16;

  Ref<Collider> collider;

  // `callback` runs when he has landed; `attalckCallback` at each blow, with true for the cloud.
  void Ready(Action callback, Callback<bool> attalckCallback);
  // Counts only while he stands idle.
  void Hit(bool bigDamage, const Action& dieCallback);

  void Describe(Fields& fields) override;

 private:
  static constexpr int kItems = 4;

  void OnFirstFrame() override;
  void OnFrame() override;
  void ShakeTheGround(const Action& callback);
  void DrainGauge();
  void CountDownToAttack();
  void Attack();
  void HandleEvent(const AnimationEvent& event);
  void RemoveItem(int idx);
  void Collapse();
  bool IsIdle() const { return _spine->AnimationName() == "idle"; }

  Ref<Object> _gauge;
  Ref<Object> _particle;  // his stink
  std::vector<Ref<Object>> _particleList;
  Ref<Skeleton> _spine;
  Ref<Skeleton> _smog;
  Ref<SpriteRenderer> _gaugeFill;
  Ref<Object> _gaugeIcon;
  Ref<SpriteRenderer> _warning;
  float _tempGauge = 1;           // the share of his health that is shown
  bool _isReserveAttack = false;  // an attack is due, or under way
  int _reserveAttackCnt = 0;
  float _reserveAttackTime = 0;
  bool _isLive = false;
  int _hp = MAX_HP;
  std::array<bool, kItems> _isItemRemoved{};
  Callback<bool> _attackCallback;
  LimitedRandomController _randomController;
};

}  // namespace Game::Wardling::Scripts::_06_Food
