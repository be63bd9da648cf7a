/*
 * Prepares one block as the tooth or a creature, as isCorrect says, and answers when the magnifier
 * finds it. Find and Voice rely on OnEnable having run, which fills in either _tooth or _spine and
 * leaves the other empty.
 */
#include "game/chapters/teeth/teeth_stage_2_bug.h"

#include <array>
#include <utility>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_03_Teeth {

void Teeth_Stage_2_Bug::OnEnable() {
  // Only the first enabling does the work; a later one must not draw the creature's direction
  // again.
  if (std::exchange(_isTaken, true)) return;
  collider = Get<BoxCollider>();
  if (isCorrect) {
    // Qualified because this class's own Find hides the inherited one.
    _tooth = Component::Find<SpriteRenderer>("tooth");
    return;
  }
  _spine = Component::Find<Skeleton>("bug");
  if (Util::IsTrueOrFalse()) _spine->SetTurn(180);
}

std::string_view Teeth_Stage_2_Bug::VoiceOf(std::string_view skin) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kVoices{{
      {"0", "tooth_5_butterfly"},
      {"1", "tooth_5_butterfly"},
      {"2", "tooth_5_ladybug"},
      {"3", "tooth_5_ladybug"},
      {"4", "tooth_5_snail"},
      {"5", "tooth_5_snail"},
      {"6", "tooth_5_spider"},
      {"7", "tooth_5_larva"},
      {"8", "tooth_5_larva"},
  }};
  for (const auto& [name, voice] : kVoices) {
    if (name == skin) return voice;
  }
  return {};
}

Ref<SpriteRenderer> Teeth_Stage_2_Bug::Find() {
  // Switched off so that the same block is not hit again.
  collider->SetEnabled(false);
  if (isCorrect) return _tooth;
  Sound::Play("tooth_5_magnifier_miss");
  // Without the mask the creature shows outside the magnifier too, in time for its jump.
  _spine->SetMaskInteraction(MaskInteraction::None);
  After(1, &Teeth_Stage_2_Bug::Jump);
  return {};
}

std::string_view Teeth_Stage_2_Bug::Voice() const {
  return isCorrect ? std::string_view() : VoiceOf(_spine->SkinName());
}

void Teeth_Stage_2_Bug::Jump() { _spine->Play("jump"); }

void Teeth_Stage_2_Bug::Describe(Fields& fields) { fields("isCorrect", isCorrect); }

}  // namespace Game::Wardling::Scripts::_03_Teeth
