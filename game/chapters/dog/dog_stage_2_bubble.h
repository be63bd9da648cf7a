#pragma once

#include "game/common/game.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::_05_Dog {

// Foam that rubbing brings out: unseen at first, it fades in at its last contact and stays. Of any other type it wears
// away as a drop or a germ does. It needs a skeleton; the stage calls OnCollision at each drag that touches it.
//
//   Dog_Stage_2_Bubble: {type: Appear, maxHp: 30}
class Dog_Stage_2_Bubble : public Component {
 public:
  enum class Type { Appear, Drop, Germ };

  float MAX_HP = 30;  // contacts; for a germ, seconds of contact
  Ref<Collider> collider;
  Callback<Ref<Dog_Stage_2_Bubble>> OnDie;  // called once

  void OnCollision();

  Ref<SpriteRenderer> GetSprite() const { return _sprite; }
  Ref<Skeleton> GetSpine() const { return _spine; }
  bool GetDie() const { return _die; }
  void SetDie() { _die = true; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Appear();
  void WearDrop();
  void WearGerm();
  void Flinch();
  void Burst(const Ref<Object>& particle);

  Type _type = Type::Appear;
  Ref<SpriteRenderer> _sprite;
  Ref<Skeleton> _spine;
  float hp = 0;
  float _time = 0;
  bool _die = false;
};

}  // namespace Game::Wardling::Scripts::_05_Dog
