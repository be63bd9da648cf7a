#pragma once

#include <vector>

#include "game/chapters/scrape/scrape_stage_1_dust.h"
#include "game/common/game_popup.h"
#include "game/common/game_stage.h"
#include "game/common/in_out_object.h"
#include "game/common/scratch.h"

namespace Game::Wardling::Scripts::_04_Scrape {

// A scraped elbow and knee: the right things from the first-aid case, grit out with tweezers, dirt washed off, the
// wounds dried, ointment rubbed in while the germs are wiped away, and a band-aid on each. Then the nose starts to
// bleed.
class Scrape_Stage_1 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  using Self = Scrape_Stage_1;
  using Targets = std::vector<Ref<Scrape_Stage_1_Dust>>;
  enum class Step { Case, Tweezers, Bottle, Towel, Ointment, FirstBand, SecondBand, Ending };
  enum Effect { kSparkle, kPickUp, kSplash, kGermsAppear };

  void Init() override;
  void OnFrame() override;
  void StartStep(Step step);
  void CreateDust();
  Targets CreateTargets(std::string_view prefab, std::string_view part, std::string_view side, int count);
  Targets CreateGerms(std::string_view side);
  void ArmTool(const Ref<TouchDragObject>& tool, float touchScale = 1.2f);
  void BringTool(const Ref<TouchDragObject>& tool, float handX, std::string_view soundKey);
  bool TakeTool(const Ref<TouchDragObject>& tool);
  void ToolOut(const Ref<TouchDragObject>& tool, float delay, Action then);

  void OnPress(const Ref<TouchDragObject>& object);
  void OnRelease(const Ref<TouchDragObject>& object);
  void OnDrag(const Ref<TouchDragObject>& object);
  void OnElbowDustDie(const Ref<Scrape_Stage_1_Dust>& target);
  void OnKneeDustDie(const Ref<Scrape_Stage_1_Dust>& target);
  void OnDustDie(const Ref<Scrape_Stage_1_Dust>& target, const Targets& drops);
  void OnElbowScrachComplete();
  void OnKneeScrachComplete();
  void CheckWoundsDone();

  // case_and_tweezers.cpp
  void OpenCase();
  void OfferTray();
  void MoveCaseItem(const Ref<TouchDragObject>& item);
  void PlaceItem(const Ref<TouchDragObject>& item, int index);
  void LandItem(const Ref<TouchDragObject>& item);
  void CloseCase();
  void RejectItem(const Ref<TouchDragObject>& item);
  void ZoomOnWounds();
  void ShowArm();
  void MoveTweezers();
  void PickGrit(const Ref<BoxCollider>& grit);
  void LandGrit(const Ref<BoxCollider>& grit);
  void PutGritOnTray();
  void TweezersDone();

  // wash_and_dress.cpp
  void OfferBottle();
  void OfferTowel();
  void Dry();
  void OfferOintment();
  void RaiseGerms();
  void SqueezeOintment();
  void OfferBand(const Ref<TouchDragObject>& band, std::string_view voiceKey);
  void MoveBand(const Ref<TouchDragObject>& band);
  void StickBand(const Ref<TouchDragObject>& band, const Ref<Object>& target);
  void ZoomOut();
  void StartNosebleed();

  // From the scene
  std::vector<Ref<SpriteRenderer>> _handBlink;  // where the three right things go on the hand's tray
  std::vector<Ref<SpriteRenderer>> _trayBlink;  // where the four pieces of grit go
  Ref<Scratch> _rouElbowScrach, _rouKneeScrach, _bellElbowScrach, _bellKneeScrach;

  Ref<Skeleton> _character;
  Ref<GamePopup> _aidPopup;
  std::vector<Ref<TouchDragObject>> _aidObjects;  // the first three are the right ones
  Ref<InOutObject> _hand;
  Ref<BoxCollider> _trayCollider;
  Ref<GamePopup> _armPopup;
  std::vector<Ref<BoxCollider>> _armObjectColliders;
  Ref<TouchDragObject> _pincett;
  Ref<SpriteRenderer> _pincettTop;
  Ref<BoxCollider> _pincettCollider;
  Ref<BoxCollider> _grit;  // held by the tweezers
  Ref<InOutObject> _tray;
  Ref<TouchDragObject> _bottle, _towel, _swab;
  Ref<Collider> _bottleCollider, _towelCollider;
  Ref<BoxCollider> _swabCollider;
  Ref<Skeleton> _cream;
  Ref<Scratch> _elbowScratch, _kneeScratch;
  Ref<BoxCollider> _elbowCollider, _kneeCollider;
  Ref<TouchDragObject> _band_0, _band_1;
  Targets _elbowDust, _kneeDust, _elbowWater, _kneeWater, _elbowBacteria, _kneeBacteria;

  bool isGrab = false;
  int _clearCnt = 0, _clearCnt_1 = 0;  // from the bottle on: the elbow's and the knee's
  bool _elbowScratchComplete = false, _kneeScratchComplete = false;
  bool _isWaterDry = false;  // the towel is on a drop
};

}  // namespace Game::Wardling::Scripts::_04_Scrape
