#pragma once

#include <vector>

#include "game/chapters/dog/dog_lure_stage.h"

namespace Game::Wardling::Scripts::_05_Dog {

// The dog stands by the frightened child. Food dragged from the bowl onto three outlines leads it away into its house,
// and a muzzle on its head in the popup lets it sleep.
class Dog_Stage_1 : public DogLureStage {
 private:
  using Self = Dog_Stage_1;
  enum class Step { Food, Muzzle };
  enum Effect { kStick, kEat, kSleep };

  static constexpr int kPieces = 3;

  void Init() override;
  void StartStep(Step step);

  void OfferBowl();
  void BlinkOutlines();
  void OnBowlPress();
  void OnPress(const Ref<TouchDragObject>& dragged);
  void OnRelease(const Ref<TouchDragObject>& dragged);
  void OnDrag(const Ref<TouchDragObject>& dragged);

  void DropFood(const Ref<TouchDragObject>& piece);
  void MoveFood(const Ref<TouchDragObject>& piece);
  void LayFood(const Ref<TouchDragObject>& piece, int outline, int number);
  void FoodLaid(const Ref<TouchDragObject>& piece, int number);
  void LeadDogAway();
  void moveDog(int pos, Action callback);
  void TurnRuwa();
  void DogHandleEvent(const AnimationEvent& event);

  void OfferMuzzle();
  void MoveMuzzle() override;
  void Sleep();
  void Calm();

  Ref<InOutObject> _bowl;
  Ref<TouchDragObject> _food;
  std::vector<Ref<SpriteRenderer>> _foodDotLines;
  int _clearCnt = 0;
};

}  // namespace Game::Wardling::Scripts::_05_Dog
