#pragma once

#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::_09_Fire {

// The fire monster rises in front of a burning house, and Ruwa duels it with a water beam. Each tap on the monster
// gives her a moment of attack; while nobody taps, the monster strikes back. Six seconds ahead, and her wave puts
// the fire out.
class Fire_Stage_3 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class Step { Duel, Finish };
  enum Effect { kTap, kWave, kCelebration };
  using Self = Fire_Stage_3;
  static constexpr float _MAX_TIME = 6;          // seconds ahead that win the duel
  static constexpr float kAttackSeconds = 0.7f;  // of a tap

  void Init() override;
  void StartStep(Step step);
  void RaiseMonster();
  void BringRuwa();
  void ChallengeMonster();
  void StartDuel();
  void OnPress();
  void OnRelease();
  void OnFrame() override;
  void Attack(bool isRuwaAhead);
  void CastWave();
  void HandleEvent(const AnimationEvent& event);
  void PutFireOut();

  Ref<ShowTouchGuide> _handGuideTouch;
  Ref<Object> _ruwaParticle;
  Ref<Object> _monsterParticle;
  Ref<Object> _fullParticle;
  Ref<Skeleton> _character;
  Ref<Skeleton> _ruwa;
  Ref<Skeleton> _monster;
  Ref<Skeleton> _wave;
  Ref<UserInput> _monsterInput;
  Owner _fright;  // asks for the child's scream
  bool _isAttackPossible = false;
  float _attackTime = 0;  // seconds of Ruwa's attack still to go
  float _gaugeTime = 0;   // the score, in seconds
};

}  // namespace Game::Wardling::Scripts::_09_Fire
