#pragma once

#include "game/common/game.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Wardling::Scripts::Common {

// Dims the stage, all but the spots of light under its child "Root", while the child is shown what to do.
class Tutorial : public Component {
 public:
  void Show(Action callback = {});
  void Hide(Action callback = {});

 private:
  Ref<Object> Root() const { return Find("Root"); }
  Ref<SpriteRenderer> Back() const { return Find<SpriteRenderer>("Root/Black"); }
};

}  // namespace Game::Wardling::Scripts::Common
