#pragma once

#include "game/chapters/scrape/scrape_stage_background_scroller.h"
#include "game/common/background_scroller.h"
#include "game/common/game_stage.h"
#include "game/common/sticker_bar.h"

namespace Game::Wardling::Scripts::_04_Scrape {

// Safety gear first: a helmet, elbow pads with gloves and knee pads from the bar. Then a bicycle ride along the park,
// faster while the screen is held; mud slows it down, and the things along the way react as the bicycle passes.
class Scrape_Stage_4 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  using Self = Scrape_Stage_4;
  enum class Step { Dress, Mount, Ride };
  enum Effect { kSparkle, kDressed, kSplash, kRockHit, kFinish, kVane };

  void Init() override;
  void StartStep(Step step);
  void RunStart();

  void OnPress(const Ref<TouchDragObject>& sticker);
  void OnRelease(const Ref<TouchDragObject>& sticker);
  void OnDrag(const Ref<TouchDragObject>& sticker);
  void OnInputPress(const Ref<UserInput>& input);
  void OnInputRelease(const Ref<UserInput>& input);
  void OnInputDrag(const Ref<UserInput>& input);
  void KeepMarkerUnderFinger();
  void OnHit(const Ref<Collider>& other);
  void OnExit(const Ref<Collider>& other);
  void HandleEvent(const AnimationEvent& event);

  // Dressing
  void OfferGear();
  void PutOn(int idx);
  void Wear(int idx);
  void WearPads(std::initializer_list<std::string_view> slots);
  void Dressed();

  // Riding
  void Mount();
  void ReadyToRide();
  void SetTimeScale(float timeScale);
  void Pedal(bool fast);
  void EnterMud(const Ref<Collider>& mud);
  void LeaveMud(const Ref<Collider>& mud);
  void Finish();
  void Celebrate();

  // From the scene
  Ref<Object> _speedParticle;  // speed lines
  Ref<Object> _touchArrow;     // under the finger

  Ref<Skeleton> _char;
  Ref<Skeleton> _grownup;  // who walks beside the ride
  Ref<BoxCollider> _charCollider;
  Ref<StickerBar> _stickerBar;
  Ref<BackgroundScroller> _scrollerBack;
  Ref<Scrape_Stage_BackgroundScroller> _scrollerTrack;
  Ref<UserInput> _backInput;

  int _clearCnt = 0;
  bool _wearsPads[3] = {};  // by sticker
  float _originalOrthoSize = 0;
  bool _isSpeed = false;
  bool _isMud = false;
};

}  // namespace Game::Wardling::Scripts::_04_Scrape
