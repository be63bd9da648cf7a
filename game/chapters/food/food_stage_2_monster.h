#pragma once

#include "game/common/game.h"
#include "platform/physics/collider.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_06_Food {

class Food_Stage_2_MonsterLine;

// A bacterium. It hides until it is called, walks to its slot in its queue, and attacks from the front until it is hit.
class Food_Stage_2_Monster : public Component {
 public:
  Ref<BoxCollider> collider;

  // `callback` runs at each of its blows.
  void Ready(Action callback);
  void Move();
  // For the one without a queue; `callback` runs when it has arrived.
  void TutorialMove(float destX, Action callback);
  void Hit();
  bool IsLive() const { return _isLive; }

 private:
  void OnFirstFrame() override;
  Tween WalkTo(float x);
  void StartAttacking();
  void HandleEvent(const AnimationEvent& event);
  void Vanish();

  Ref<Food_Stage_2_MonsterLine> _line;  // empty for the tutorial's
  bool _isLive = false;
  Ref<Skeleton> _spine;
  Action _attackCallback;
};

}  // namespace Game::Wardling::Scripts::_06_Food
