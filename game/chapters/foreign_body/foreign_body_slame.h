#pragma once

#include "game/common/game.h"
#include "platform/core/event.h"
#include "platform/physics/collider.h"
#include "platform/render/atlas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

// A blob of slime by the eye. It trembles under the spray, and comes off once it has had enough of it.
class ForeignBody_Slame : public Component {
 public:
  float MAX_HP = 1;  // seconds of spray
  Atlas atlas;
  Event<Ref<Object>> OnDie;  // gives its picture, to be carried off

  void CheckCollision(Ref<BoxCollider> spray) { _collider_1 = std::move(spray); }
  // Whether the water runs.
  void SetCheck(bool check);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void ShowSprayed(bool sprayed);

  Ref<SpriteRenderer> _sprite;
  Ref<BoxCollider> _collider;
  Ref<BoxCollider> _collider_1;  // the spray
  float _hp = 0;
  bool _check = false;
  Tween _shake;
};

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
