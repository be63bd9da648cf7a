#pragma once

#include <vector>

#include "game/common/runner_obstacle.h"
#include "platform/render/atlas.h"

namespace Game::Wardling::Scripts::_06_Food {

// A food in the running game. Its child 0 decorates a spoiled one, its children 1 and 2 a fresh one.
class Food_Stage_5_Obstacle : public RunnerObstacle {
 public:
  static constexpr int kKinds = 3;  // of fresh food, and looks of spoiled food
  static constexpr int kBad = -1;   // the kind of all spoiled food

  Callback<int> hitCallback;  // gets its kind

  void Init(const Ref<Collider>& colli, int kind);
  // A spoiled one that stops in front of the child, and waits there for TutorialReMove.
  void TutorialInit(const Ref<Collider>& colli, Action tutorialCalllback);
  // `callback` runs when it is gone, whether off the screen or into the child.
  void TutorialReMove(Action callback);
  // It fades, and then slows to a stop in `duration` seconds.
  void Clear(float duration);

  void Describe(Fields& fields) override;

 private:
  void Dress(int kind);
  void UpdateColliderSize();
  void Hit() override;
  void Vanish();

  std::vector<Ref<Object>> _particleList;  // for each fresh kind, then for spoiled food
  Atlas _atlas;
  Ref<Collider> _heroCollider;
  int _kind = kBad;
  Action _goneCallback;
};

}  // namespace Game::Wardling::Scripts::_06_Food
