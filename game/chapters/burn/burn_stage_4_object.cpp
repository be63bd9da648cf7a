/*
 * Holds what the stage and the children share about a place: where to stand, and whether it is
 * lit, targeted or occupied. SetDanger switches animation, particle and sound together with the
 * flag.
 */
#include "game/chapters/burn/burn_stage_4_object.h"

#include "game/common/ui_setter.h"
#include "module/sound/sound.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::_07_Burn {

void Burn_Stage_4_Object::OnCreate() {
  pos = Find("Pos")->Position();
  // Spot and Caution are optional: without them the refs stay null, which SetDanger and the
  // child's SetCaution test for.
  _spine = TryFind("Spot") ? Find<Skeleton>("Spot") : Ref<Skeleton>();
  caution = TryFind("Caution") ? Find<SpriteRenderer>("Caution") : Ref<SpriteRenderer>();
}

void Burn_Stage_4_Object::SetDanger(bool danger) {
  isDanger = danger;
  if (_spine) UISetter::SetDifferentAnimation(_spine, danger ? "danger" : "idle", true);
  UISetter::SetActive(dangerParticle, danger);
  if (soundKey.empty()) return;
  if (danger) {
    Sound::Play(soundKey);
  } else {
    Sound::Stop(soundKey);
  }
}

void Burn_Stage_4_Object::Describe(Fields& fields) {
  fields("dangerParticle", dangerParticle);
  fields("soundKey", soundKey);
}

}  // namespace Game::Wardling::Scripts::_07_Burn
