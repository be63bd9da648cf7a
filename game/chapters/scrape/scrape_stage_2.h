#pragma once

#include "game/common/game_stage.h"
#include "game/common/in_out_object.h"
#include "game/common/show_touch_guide.h"

namespace Game::Wardling::Scripts::_04_Scrape {

// A nosebleed: tilt the head forward with a swipe down, hold a tissue under each nostril to catch the drips, pinch the
// soft part of the nose until the time is up, cool it with an ice pack and wipe it gently. Held presses of the pinch
// add up.
class Scrape_Stage_2 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  using Self = Scrape_Stage_2;
  enum class Step { HeadDown, RightTissue, LeftTissue, Pinch, IcePack, Tissue };
  enum Effect { kBurst, kTissueSparkle, kPinch };

  void Init() override;
  void OnFrame() override;
  void StartStep(Step step);
  void ArmDraggable(const Ref<TouchDragObject>& object);
  void HoldUp(bool up);
  Tween WalkMabu(bool beside);

  void OnInputPress(const Ref<UserInput>& input);
  void OnInputRelease(const Ref<UserInput>& input);
  void OnInputDrag(const Ref<UserInput>& input);
  void OnPress(const Ref<TouchDragObject>& object);
  void OnRelease(const Ref<TouchDragObject>& object);
  void OnDrag(const Ref<TouchDragObject>& object);

  void TiltHead();
  void OfferTissue(bool left);
  void HoldTissue(bool left);
  void BeginPinch();
  void Pinch();
  void LetGo();
  void ShowSoak();
  void FinishPinch();
  void OfferIcePack();
  void LayIcePack();
  void WipeNose();
  void ShowPackGrip(bool shown);
  void TakePackAway();

  // From the scene
  Ref<ShowTouchGuide> _handGuide_0, _handGuide_1, _handGuide_2;
  Ref<Object> _pressParticle;  // the trail of the swipe

  Ref<Skeleton> _char;
  Ref<UserInput> _charInput;
  Ref<Object> _blood_r, _blood_l;
  Ref<SpriteRenderer> _dotLine_r, _dotLine_l;  // the nostrils
  Ref<Object> _caution;
  Ref<InOutObject> _hand;
  Ref<TouchDragObject> _cotton;
  Ref<InOutObject> _handBlock_l, _handBlock_r;
  Ref<SpriteRenderer> _dotLine;  // where the ice pack goes
  Ref<TouchDragObject> _icePack;
  Ref<Skeleton> _mabu;  // who hands each thing over

  Ref<BoxCollider> _dotLineCollider;  // of the present target
  Ref<Collider> _collider;            // of the tissue in hand
  Vec3 _positionBefore;               // where the swipe began
  bool _isPress = false;
  float _pressTime = 0;  // all the pinching so far
  static constexpr float _MAX_PRESS_TIME = 5;
};

}  // namespace Game::Wardling::Scripts::_04_Scrape
