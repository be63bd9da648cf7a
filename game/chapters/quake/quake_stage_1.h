#pragma once

#include <array>

#include "game/chapters/quake/quake_stage.h"
#include "game/common/bubble_quiz.h"
#include "game/common/game_popup.h"
#include "game/common/in_out_object.h"
#include "game/common/sticker_bar.h"

namespace Game::Wardling::Scripts::_10_Quake {

// In the living room: pack the emergency bag, hide under the table while the room shakes, put on shoes, and pick
// something to hold over the head.
class Quake_Stage_1 : public QuakeStage {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class Step { Pack, Hide, FirstShoe, SecondShoe, Shield };
  // In the child's parent: the way past the table leads through here.
  static constexpr Vec3 kBesideTable{-2.2f, -0.6f, 0};

  void Init() override;
  void StartStep(Step step);

  // emergency_bag.cpp
  void OfferItems();
  void SetYesItem();
  void OpenRequest(bool open);
  void TakeItem();
  void DropItem(Ref<TouchDragObject> item);
  void MoveItem(Ref<TouchDragObject> item);
  void Pack(const Ref<TouchDragObject>& item);
  void Refuse(const Ref<TouchDragObject>& item);
  void SendItemHome(Ref<TouchDragObject> item, bool bounces);
  void CountItem();
  void ShoulderBag();

  // shaking_room.cpp
  void SlideRoomAside();
  void RaiseAlarm();
  void AskWhereToHide();
  void ChooseBookcase();
  void ChooseTable();
  void WalkToTable();
  void TakeCover();
  void Shake();
  void Jitter(const Ref<Node>& part, Vec3 by);
  void Drop(float delay, int idx);
  void Fall(Ref<Object> item);
  void OpenCracks();
  void EndShake();

  // getting_ready.cpp
  void DressPopup();
  void ShowFeet();
  void ComeOutOfHiding();
  void OfferShoe(const Ref<SpriteRenderer>& picture, std::string_view foot, std::string_view soundKey);
  void TakeShoe();
  void DropShoe(Ref<TouchDragObject> shoe);
  void MoveShoe(Ref<TouchDragObject> shoe);
  void PutOnShoe(Ref<TouchDragObject> shoe);
  void AdmireShoes();
  void OfferShields();
  void DropShield(Ref<TouchDragObject> sticker);
  void MoveShield(Ref<TouchDragObject> sticker);
  void RaiseShield(Ref<TouchDragObject> sticker);
  void RunOut();

  std::vector<Ref<TouchDragObject>> _items;
  std::array<std::string_view, 5> _packItems{"Item_Water", "Item_EnergyBar", "Item_Light", "Item_Blanket",
                                             "Item_Kitbox"};
  Ref<Object> _bubble;
  Ref<Object> _bagRoot;
  Ref<Collider> _bagCollider;
  Tween _bagScaleTween;
  int _cleaCnt = 0;  // items packed
  bool _isRequestOpen = false;

  Ref<BubbleQuiz> _quiz;
  int correctIdx = 0;  // the picture in bubble "0"; picture 1 is the right one
  Ref<Object> _shakeParticle;
  std::vector<Ref<Object>> _shakeItems;
  std::vector<Ref<Object>> _dropItems;
  std::vector<Ref<Object>> _crackMasks;
  std::vector<std::pair<Ref<Node>, Vec3>> _jittering;  // with where each rests

  Ref<GamePopup> _popup;
  Ref<InOutObject> _hand;
  Ref<SpriteRenderer> _shoes_0;
  Ref<SpriteRenderer> _shoes_1;
  Ref<Collider> _shoesCollider;
  Ref<StickerBar> _stickerBar;
  Ref<Collider> _charCollider;
};

}  // namespace Game::Wardling::Scripts::_10_Quake
