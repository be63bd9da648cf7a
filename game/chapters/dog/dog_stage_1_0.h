#pragma once

#include "game/chapters/dog/dog_lure_stage.h"

namespace Game::Wardling::Scripts::_05_Dog {

// The quiet way of luring the dog: no words, sounds or effects. Three treats lie ready in the bowl and go to their
// outlines one at a time, and the dog eats each as soon as it lands. Then the muzzle, as in the other way.
class Dog_Stage_1_0 : public DogLureStage {
 private:
  using Self = Dog_Stage_1_0;
  enum class Step { Food, Muzzle };

  static constexpr int kLastPiece = 2;

  void Init() override;
  void StartStep(Step step);

  void OfferBowl();
  void ArmPiece(float hintDelay);
  void OnPress(const Ref<TouchDragObject>& dragged);
  void OnRelease(const Ref<TouchDragObject>& dragged);
  void OnDrag(const Ref<TouchDragObject>& dragged);
  void LayPiece();
  void FetchPiece();
  void PieceEaten();

  void MoveMuzzle() override;

  Ref<InOutObject> _bowl;
  Ref<TouchDragObject> _food;
  Ref<SpriteRenderer> _foodDotLine;
  float _foodOriginRotation = 0;
  int _clearCnt = 0;
};

}  // namespace Game::Wardling::Scripts::_05_Dog
