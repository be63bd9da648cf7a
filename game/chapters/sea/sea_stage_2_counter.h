#pragma once

#include <string_view>
#include <vector>

#include "game/common/game.h"
#include "platform/render/atlas.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Wardling::Scripts::_02_Sea {

// A number on the counter, drawn with the digit pictures "{atlas}/digit_0" to "digit_9", centred on the object.
class Sea_Stage_2_Counter : public Component {
 public:
  void SetText(std::string_view text);
  std::string_view Text() const { return _text; }

  void Describe(Fields& fields) override;
  void Inspect(ObjectReport& report) const override;

 private:
  Atlas _atlas;
  int _order = 0;
  float _spacing = 0.4f;
  std::string _text;
  std::vector<Ref<SpriteRenderer>> _digits;
};

}  // namespace Game::Wardling::Scripts::_02_Sea
