#pragma once

#include <vector>

#include "game/common/game.h"
#include "platform/render/atlas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_02_Sea {

// A bubble with a warm-up move in it. It wobbles up one side of the screen and fades near the top.
class Sea_Stage_4_Bubble : public Component {
 public:
  Callback<int> calback;  // the move, when it is tapped

  void Create(int type, int count);
  void FadeOut();

  void Describe(Fields& fields) override;

 private:
  void Move();
  void OnPress();

  Atlas _atlas;                            // "sea_warmup_0" to "sea_warmup_2"
  std::vector<Ref<Object>> _particleList;  // the pop of each move
  Ref<UserInput> _input;
  Ref<SpriteRenderer> _sprite;
  Vec2 _gameSize;
  Tween _move;
  bool _isFadeOut = false;
  int _type = 0;
};

}  // namespace Game::Wardling::Scripts::_02_Sea
