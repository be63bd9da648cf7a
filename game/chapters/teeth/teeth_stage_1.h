#pragma once

#include <string>

#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::_03_Teeth {

// First aid for a hurt mouth: rinse it with water, bite on a handkerchief, hold a wrapped ice pack to the cheek.
class Teeth_Stage_1 : public GameStage {
 private:
  using Self = Teeth_Stage_1;
  enum class Step { Mug, KerChief, IcePack };
  enum Effect { kHitEffect };

  void Init() override;
  void StartStep(Step step);

  void ArmProp(const Ref<TouchDragObject>& prop);
  void OnPress(const Ref<TouchDragObject>& input);
  void OnRelease(const Ref<TouchDragObject>& input);
  void OnDrag(const Ref<TouchDragObject>& input);
  bool IsOnTarget(const Ref<TouchDragObject>& input) const;

  void Rinse();
  void ReachForMug();
  void PutMugAway();
  void BiteKerChief();
  void CoolCheek();
  void Cheer();

  Ref<Skeleton> _char;
  Ref<Skeleton> _hero;          // who speaks to the child
  Ref<Collider> _charCollider;  // the mouth, then the outline on the cheek
  Ref<SpriteRenderer> _dotLine;
  Ref<InOutObject> _hand;
  Ref<TouchDragObject> _mug;
  Ref<TouchDragObject> _kerChief;
  Ref<TouchDragObject> _icePack;
  Ref<Object> _mugGlove;  // takes the mug away after the rinse
};

}  // namespace Game::Wardling::Scripts::_03_Teeth
