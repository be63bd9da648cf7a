/*
 * Gives a flame its starting size and, as it vanishes, a sound and a puff.
 */
#include "game/chapters/fire/fire_stage_1_fire.h"

#include "module/sound/sound.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"

namespace Game::Wardling::Scripts::_09_Fire {

void Fire_Stage_1_Fire::OnCreate() {
  Prepare({1.f, 1.5f});
  fullScale = Scale();
}

void Fire_Stage_1_Fire::Vanished() {
  Sound::Play("fire_3_fire_off");
  // Hung under the flame's parent, so the puff does not depend on the flame.
  if (_particle) InstantiateAt(_particle, Position(), Parent());
}

void Fire_Stage_1_Fire::Describe(Fields& fields) {
  fields("maxTime", maxTime);
  fields("particle", _particle);
}

}  // namespace Game::Wardling::Scripts::_09_Fire
