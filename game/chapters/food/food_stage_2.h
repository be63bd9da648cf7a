#pragma once

#include <vector>

#include "game/chapters/food/bezier_missile.h"
#include "game/chapters/food/food_stage_2_boss.h"
#include "game/chapters/food/food_stage_2_monster.h"
#include "game/common/game_stage.h"
#include "game/common/tutorial.h"

namespace Game::Wardling::Scripts::_06_Food {

// Inside the tummy: Vuvu fires bubbles to wherever the child taps, at a wave of bacteria and then at their king.
class Food_Stage_2 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class Step { Arrive, Wave, Boss };
  enum Effect { kSmallHit, kBigHit, kSlimeBall = 4, kStinkCloud, kSpit };

  void Init() override;
  void StartStep(Step step);

  void FlyIn();
  void Land();
  void StartTutorial();
  void AllowTutorialShot();
  void FinishTutorialShot();

  void AnnounceWave();
  void StartWave();
  Routine RunRoutine();
  void HitBacteria(const Ref<Collider>& bullet);
  void OnLateFrame() override;
  void Burst(const Ref<Food_Stage_2_Monster>& monster);
  Ref<Food_Stage_2_Monster> FirstLiveMonster() const;
  int MonsterCount() const { return static_cast<int>(_monsters.size()); }

  void OnPress();
  void Fire(Vec2 pos);
  bool CurvesLeft(Vec2 pos) const;
  void OnBulletArrived(const Ref<BezierMissile>& bullet);
  void ShowImpact(const Ref<BezierMissile>& bullet, bool isBig);
  void OnDamage(bool attack_02);
  void TakeKingsBlow(bool attack_02);
  void TakeSpit();

  void MakeRoomForKing();
  void BringKing();
  void StartBossFight();
  void OnBossDefeated();
  void Rejoice();

  Ref<Tutorial> _tutorial;
  Ref<Skeleton> _vuvu;
  Ref<Object> _bulletRoot;
  Ref<Object> _bulletStartPos;
  Ref<BezierMissile> _bulletPefab;  // child 0 is its impact, child 1 its trail
  Ref<UserInput> _targetArea;
  std::vector<Ref<Food_Stage_2_Monster>> _monsters;
  Ref<Food_Stage_2_Monster> _tutorialMonster;
  Ref<Food_Stage_2_Boss> _boss;
  Ref<Food_Stage_2_Monster> _handGuideTarget;
  Ref<Object> _handGuideTouch;
  int _clearCnt = 0;
  int _fireCnt = 0;        // in this phase
  long _burstAt = -1;      // the frame in which a germ last burst
  bool _isDamage = false;  // Vuvu is hurt, and cannot be hurt again
  bool _isPossibleFire = false;
  bool _isBossStage = false;
  bool _isNarr83 = false;  // the tutorial has said what to do
};

}  // namespace Game::Wardling::Scripts::_06_Food
