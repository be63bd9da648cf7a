/*
 * Draws a text as a centred row of digit pictures, one child sprite for each character. The
 * sprites are kept between calls, and those that a shorter text leaves over are hidden until a
 * longer one needs them.
 */
#include "game/chapters/sea/sea_stage_2_counter.h"

#include <string>

#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::_02_Sea {

void Sea_Stage_2_Counter::SetText(std::string_view text) {
  _text = text;
  while (_digits.size() < _text.size()) {
    const Ref<SpriteRenderer> digit = AddChild(Format("Digit_{0}", _digits.size()))->Add<SpriteRenderer>();
    digit->SetOrder(_order);
    _digits.push_back(digit);
  }
  // Three characters at a spacing of 0.4 stand at -0.4, 0 and 0.4.
  const float first = -_spacing * static_cast<float>(_text.size() - 1) / 2;
  for (size_t i = 0; i < _digits.size(); ++i) {
    const bool shown = i < _text.size();
    _digits[i]->SetActive(shown);
    if (!shown) continue;
    _digits[i]->SetSprite(_atlas.GetSprite(Format("digit_{0}", std::string(1, _text[i]))));
    _digits[i]->SetLocalPosition({first + _spacing * static_cast<float>(i), 0});
  }
}

void Sea_Stage_2_Counter::Describe(Fields& fields) {
  fields("atlas", _atlas);
  fields("order", _order);
  fields("spacing", _spacing);
}

void Sea_Stage_2_Counter::Inspect(ObjectReport& report) const { report.text = _text; }

}  // namespace Game::Wardling::Scripts::_02_Sea
