#pragma once

#include <vector>

#include "game/chapters/food/food_stage_1_pattern.h"
#include "game/common/game_popup.h"
#include "game/common/game_stage.h"
#include "game/common/sticker_bar.h"

namespace Game::Wardling::Scripts::_06_Food {

// Care in bed: a gentle rub, a warm pack and a sip of water. Then Vuvu shrinks and flies in after the germs.
class Food_Stage_1 : public GameStage {
 private:
  enum class Step { Massage, WarmPack, LayPack, Drink, HeroGoesIn };
  enum Effect { kWarmPuff, kSuccess };

  static constexpr float MAX_DRAG_TIME = 4;

  void Init() override;
  void StartStep(Step step);
  // The bedroom and the child in it scale together, the child moving to that place.
  Tween FrameChild(float roomScale, float childScale, Vec3 childPlace);

  void ZoomIn();
  void ShowPattern();
  void ClosePattern(const Ref<BezierCurve>& curve);
  void Rub(const Ref<BezierCurve>& curve);
  void EndRub();

  void ZoomOut();
  void DropPackIn();
  void ArmColdPack();
  void TakeColdPack();
  void ShakePack();
  void ShowWarmth(float warmth);
  Tween SettlePack(float turnSeconds);
  void PutColdPackDown();
  void FinishWarming();
  void ShowWarmPack();
  void ClosePopup();

  void OfferPack();
  void ArmWarmPack();
  void TakeWarmPack();
  void MoveWarmPack();
  void ReturnWarmPack();
  void StickPack();

  void AskForDrink();
  void OfferDrinks();
  void ArmDrink();
  void MoveDrink();
  void ReturnDrink();
  void BringWater();
  void Sip();
  void TakeWaterAway();

  void AcheAgain();
  void CallVuvu();
  void Shrink();
  void FlyIntoMouth();
  void FitTrail();

  Ref<Skeleton> _character;
  Ref<InOutObject> _characterInOut;  // zoomed out at its start, zoomed in at its destination
  std::vector<Ref<Food_Stage_1_Pattern>> _patterns;
  Ref<InOutObject> _hand;
  Ref<GamePopup> _popup;
  Ref<TouchDragObject> _hotPack;  // first the popup's, then the hand's
  Ref<SpriteRenderer> _hot;
  Ref<Object> _hotPackSteam_0;  // thick
  Ref<Object> _hotPackSteam_1;  // thin
  Ref<SpriteRenderer> _gaugeFill;
  Ref<Object> _gaugeIcon;
  Ref<SpriteRenderer> _hotPackDotLine;
  Ref<StickerBar> _stickerBar;
  Vec3 _charterMouthPos;
  Ref<Collider> _charterMouthCollider;
  Ref<Skeleton> _drink;
  Ref<Skeleton> _vuvu;
  int _clearCnt = 0;    // strokes
  float _dragTime = 0;  // seconds of shaking, over all grabs
};

}  // namespace Game::Wardling::Scripts::_06_Food
