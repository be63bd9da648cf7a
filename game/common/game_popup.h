#pragma once

#include "game/common/game.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Wardling::Scripts::Common {

// A panel that pops up inside a stage, over a dimmed backdrop: close-ups, the first-aid case.
class GamePopup : public Component {
 public:
  Ref<SpriteRenderer> back;  // the backdrop
  Ref<Object> popupBack;     // the panel

  virtual void Show(Action callback = {});
  virtual void Hide(Action callback = {});

  void Describe(Fields& fields) override;
};

}  // namespace Game::Wardling::Scripts::Common
