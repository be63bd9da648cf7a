#pragma once

#include <string_view>

#include "game/common/game.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::_03_Teeth {

// One block of the field that is searched with the magnifier. Under it lies the tooth, or a small creature that shows
// only through the magnifier until it is found.
class Teeth_Stage_2_Bug : public Component {
 public:
  bool isCorrect = false;
  Ref<BoxCollider> collider;

  // Once for each block: gives the tooth's sprite, or nothing for a creature, which then jumps up.
  Ref<SpriteRenderer> Find();
  // What the creature is called, which the stage says as it jumps; empty for the tooth.
  std::string_view Voice() const;
  // By its skin; empty for a skin that has no voice.
  static std::string_view VoiceOf(std::string_view skin);

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;

 private:
  void Jump();

  Ref<Skeleton> _spine;
  Ref<SpriteRenderer> _tooth;
  bool _isTaken = false;
};

}  // namespace Game::Wardling::Scripts::_03_Teeth
