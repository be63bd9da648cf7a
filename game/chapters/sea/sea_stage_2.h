#pragma once

#include <string>
#include <vector>

#include "game/chapters/sea/sea_stage_2_counter.h"
#include "game/chapters/sea/sea_stage_2_crab.h"
#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::Common {
class GamePopup;
}

namespace Game::Wardling::Scripts::_02_Sea {

// On the beach: Ruwa calls an ambulance, the child clears crabs and seaweed off the rescued friend, pushes on the chest
// and gives rescue breaths until the friend coughs up water, and tucks a blanket round the shivering friend.
class Sea_Stage_2 : public GameStage {
 private:
  enum class Step { Crabs, Seaweed, Compressions, Breaths, Blanket, Ambulance };
  enum Effect { kSeaweedCut, kCounterPress, kBlanketPlaced, kWetSwimsuit, kCompression };

  void Init() override;
  void StartStep(Step step);

  void CallForHelp();
  void RuwaHandleEvent(const AnimationEvent& event);
  void OpenCloseUp();
  void LetCrabsIn();
  void CountCrab();
  void PointAtCrab(float delay);

  void BringScissors();
  void ArmScissors();
  void OnPress();
  void OnDrag();
  void OnRelease();
  void CutSeaweed();
  bool IsSeaweedCut() const;
  void CloseCloseUp();
  void OnLateFrame() override;

  void StartCompressions();
  void StartBreaths();
  void ShowCounter();
  void OnCharPress();
  void CountPress(std::string_view task, int presses);
  void LoopRescuers(std::string_view animation);

  void SpitWater();
  void BringBlanket();
  void PlaceBlanket();
  void CallAmbulance();
  void TalkWithBothLayers();
  void ShowBreathCard();

  void StartNattationLoop(std::string key, float interval);
  void StopNattationLoop(std::string_view key);

  Ref<Object> _moveable;
  Ref<Skeleton> _heroMabu, _heroMabuFront, _heroRuwa, _char;
  Ref<UserInput> _charInput;
  Ref<BoxCollider> _charCollider;
  Ref<GamePopup> _popup;
  Ref<Object> _popupChar;
  std::vector<Ref<Sea_Stage_2_Crab>> _crabs;
  Ref<InOutObject> _hand;
  Ref<TouchDragObject> _scissors;
  Ref<Skeleton> _scissorsSpine;
  Ref<BoxCollider> _scissorsCollider;
  std::vector<Ref<BoxCollider>> _seaweedColliders;
  Ref<Skeleton> _counter;
  Ref<Object> _breathCard;
  Ref<Skeleton> _breathCardSpine;
  Ref<Sea_Stage_2_Counter> _counterText;
  Ref<InOutObject> _blanket;
  Ref<TouchDragObject> _blanketDrag;
  Ref<Skeleton> _ambulance;
  int _clearCnt = 0;
  bool _narrationLoopStop = false;
  bool _isRuwaGone = false;
  bool _isHandLeaving = false;
  bool _isHandCarrying = false;  // the glove holds the scissors wherever they are taken
};

}  // namespace Game::Wardling::Scripts::_02_Sea
