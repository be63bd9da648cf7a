/*
 * Starts its skeleton fully transparent, then, once worn out, fades it over kWearSeconds and
 * reports through OnDie.
 */
#include "game/chapters/dog/dog_stage_2_bubble.h"

#include "game/common/ui_setter.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::_05_Dog {

void Dog_Stage_2_Bubble::Describe(Fields& fields) {
  fields("type", _type);
  fields("maxHp", MAX_HP);
}

void Dog_Stage_2_Bubble::OnCreate() {
  Rubbed::OnCreate();
  GetSpine()->SetAlpha(0);
}

void Dog_Stage_2_Bubble::WearOwn() {
  if (!WearsOut()) return;
  const Ease ease = AnyEase();
  Tween fade = UISetter::DoFadeSpine(GetSpine(), 0, 1, kWearSeconds);
  if (GetSprite()) fade = Tween::Fade(GetSprite(), 1, kWearSeconds).Ease(ease);
  // When there is a sprite, its tween has replaced the skeleton's in fade, so OnDie waits on the
  // sprite alone.
  fade.OnComplete(Then([this] { OnDie(this); }));
}

}  // namespace Game::Wardling::Scripts::_05_Dog
