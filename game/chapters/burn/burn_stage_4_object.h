#pragma once

#include <string>

#include "game/common/game.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::_07_Burn {

// A place in the room: a bean bag to rest on, or something hot that a child should keep away from.
class Burn_Stage_4_Object : public Component {
 public:
  // A hazard lights up, glows and sounds until it is cleared.
  void SetDanger(bool danger);

  void Describe(Fields& fields) override;

  Vec3 pos;  // where a child stands
  bool isDanger = false;
  Ref<SpriteRenderer> caution;  // a hazard's: the angle of the warning over a child there
  bool isTarget = false;        // a child has been sent here
  bool isOccupy = false;        // a bean bag that is taken
  Ref<Object> dangerParticle;
  std::string soundKey;

 protected:
  void OnCreate() override;

 private:
  Ref<Skeleton> _spine;
};

}  // namespace Game::Wardling::Scripts::_07_Burn
