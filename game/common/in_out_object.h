#pragma once

#include <string_view>

#include "game/common/game.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::Common {

// The two places of something that slides in and out: a hand with a tool, a tray, a hero. It is placed out of sight.
class InOutObject : public Component {
 public:
  static constexpr float kSlideSeconds = 0.6f;

  Vec3 startPos;  // local; taken when it first runs
  Vec3 destPos;

  // UISetter::ObjectIn and ObjectOut between the two places, up and down unless told otherwise.
  Tween SlideIn(std::string_view soundKey = {}, bool isVertical = true);
  Tween SlideOut(std::string_view soundKey = {}, bool isVertical = true);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { startPos = LocalPosition(); }  // for a stage that asks in its Init
  void OnFirstFrame() override { startPos = LocalPosition(); }
};

}  // namespace Game::Wardling::Scripts::Common
