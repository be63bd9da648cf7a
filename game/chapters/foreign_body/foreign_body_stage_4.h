#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/chapters/foreign_body/foreign_body_correction_character.h"
#include "game/common/game_stage.h"
#include "game/common/smart_random.h"
#include "game/common/sticker_bar.h"
#include "platform/physics/collider.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

// The toy game: give three children a toy each, then stop whoever brings it to the mouth, the eye or the nose.
class ForeignBody_Stage_4 : public GameStage {
 private:
  using Self = ForeignBody_Stage_4;
  using Playmate = ForeignBody_Correction_Character;
  enum class Step { GivingToys, Tutorial, Game, End };
  static constexpr uint64_t kWatchGameDraws = 4;  // the stream's salt
  enum Effect { kToyGiven, kCelebration };

  void Init() override;
  void SeatChildren();
  void StartStep(Step step);
  void OnSuccess();
  void Cry(const std::string& key);
  void Remark(const std::string& key);

  void OfferToys();
  void OnRelease(const Ref<TouchDragObject>& sticker);
  void GiveToy(const Ref<Playmate>& playmate);
  void CountToy();
  void PutBarAway();

  void ShowTutorial();
  void EndTutorial();

  void BeginGame();
  void ShowGauge();
  Routine RunRoutine();

  void EndGame();
  void Celebrate();

  Ref<Object> _moveable;
  Ref<StickerBar> _stickerBar;
  std::vector<Ref<Playmate>> _chars;             // the chosen child first
  std::vector<Ref<BoxCollider>> _charColliders;  // where a toy may be dropped; off once the child has one
  int _clearCnt = 0;                             // toys given, and then children stopped
  std::optional<SmartRandom> smartRandom;
  // The seats and the turns come from a stream of the game's seed alone, so that a remark said or left out earlier, as
  // the voice was free, changes neither.
  platform::RandomStream _draws = platform::Random::Stream(kWatchGameDraws);
  bool isPlayNarr26 = false;
  double _nextTurnAt = 0;  // when the game next tempts a child
};

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
