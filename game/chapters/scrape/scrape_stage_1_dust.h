#pragma once

#include "game/common/game.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::_04_Scrape {

// Something that a tool rubs away: a grain of dirt, a drop of water or a germ. Its stage calls OnCollision at each
// drag that touches its collider. A germ's rig has "idle" and "hate", and its skeleton's first child is the burst.
//
//   Scrape_Stage_1_Dust: {type: Germ, maxHp: 1}
class Scrape_Stage_1_Dust : public Component {
 public:
  enum class Type { Grain, Drop, Germ };

  float MAX_HP = 30;  // contacts; for a germ, seconds of contact
  Ref<Collider> collider;
  Callback<Ref<Scrape_Stage_1_Dust>> OnDie;  // called once

  void OnCollision();

  Ref<SpriteRenderer> GetSprite() const { return _sprite; }
  Ref<Skeleton> GetSpine() const { return _spine; }
  bool GetDie() const { return _die; }
  // Dead without an animation or a report.
  void SetDie() { _die = true; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void WearGrain();
  void WearDrop();
  void WearGerm();
  void Vanish();
  void Flinch();
  void Burst(const Ref<Object>& particle);

  Type _type = Type::Grain;
  Ref<SpriteRenderer> _sprite;
  Ref<Skeleton> _spine;
  float hp = 0;
  float _time = 0;
  bool _die = false;
};

}  // namespace Game::Wardling::Scripts::_04_Scrape
