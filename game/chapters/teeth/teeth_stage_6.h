#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/chapters/teeth/teeth_stage_6_character.h"
#include "game/common/game_stage.h"
#include "platform/core/random.h"
#include "platform/scene/routine.h"

namespace Game::Wardling::Scripts::Common {
class Tutorial;
}

namespace Game::Wardling::Scripts::_03_Teeth {

// Children come down the slide in unsafe ways; a tap makes each sit properly. After enough taps the chosen child
// slides down safely.
class Teeth_Stage_6 : public GameStage {
 public:
  int MaxCnt = 8;

  void Describe(Fields& fields) override;

 private:
  using Self = Teeth_Stage_6;
  enum class Step { Tutorial, Game, Finish };
  enum Effect { kFinishEffect };

  static constexpr int kTutorial = 1;
  static constexpr uint64_t kSlideGameDraws = 6;  // the stream's salt

  void Init() override;
  void StartStep(Step step);
  void StartTutorial();
  void ShowTutorial(const Ref<Teeth_Stage_6_Character>& character);
  void StartGame();
  Routine RunRoutine();
  Ref<Teeth_Stage_6_Character> Copy(const Ref<Teeth_Stage_6_Character>& original);
  Vec3 LaneTop(int lane) const;
  void PressCharacter();
  void Finish();
  void Celebrate();
  std::string_view NameInTurn(int turn) const;
  void AdvanceQueue(std::string_view next, std::string_view after);
  float MakeRoomAtTheTop();
  void StepOffTheLadder();
  void CheerOnTheGrass(const Ref<Skeleton>& climber, Vec3 fromTheFoot);
  platform::Sequence ClimbDownAndWalkTo(const platform::Sequence& sequence, const Ref<Skeleton>& climber,
                                        float climbSeconds, Vec3 spot);
  void ClimbOnFromTheFoot(std::string_view who);
  platform::Sequence RunAndClimb(const Ref<Skeleton>& climber, Vec3 to, float runSeconds, float climbSeconds);
  void ComeInFromTheLeft(const Ref<Skeleton>& figure, std::string_view who, std::string_view gait, float speed);
  void StartRunningIn(const Ref<Skeleton>& climber, std::string_view who);
  void WalkInToCheer(const Ref<Skeleton>& figure, std::string_view who);
  float RunSecondsToTheFoot(const Ref<Skeleton>& climber) const;
  float SecondsToTheTop(const Ref<Skeleton>& climber, float climbSpeed) const;
  Tween ClimbOntoTheTop(const Ref<Skeleton>& climber, float climbSpeed);
  void ArriveOnTheTop(std::string_view who);
  Vec3 BesideTheChute(int lane) const;
  Vec3 WhereTheTopStands() const;
  void StandByTheChute(const Ref<Skeleton>& figure, std::string_view who);
  void WalkOnTheDeck(Vec3 to);
  int OtherThan(int last, int from, int to);  // a draw from `from` to `to` (not included) other than `last`

  Ref<Tutorial> _tutorial;
  std::vector<Ref<Teeth_Stage_6_Character>> _characters;  // the templates, shuffled
  std::vector<Ref<Object>> _starPos;                      // the tops of the three lanes
  Ref<Object> _charRoot;
  int _clearCnt = 0;
  bool isStartPlayNarr = false;
  // Who waits at the top of the slide and who climbs its ladder: the next two to come down.
  Ref<Skeleton> _waiting;
  // They take turns: one runs in and climbs while the other goes on up onto the top.
  std::array<Ref<Skeleton>, 2> _climbers;
  int _front = 0;     // the one next up the ladder
  int _nextLane = 0;  // of the one at the top
  Vec3 _waitingPlace;
  Vec3 _climberPlace;
  Vec3 _ladderFoot, _ladderTop;  // on the grass at its foot, and on the top beside the chutes
  int _turn = 0;                 // of the one waiting at the top
  // The order, the lanes, the poses and the speeds come from a stream of the game's seed alone, so that what the
  // earlier stages drew leaves them as they are.
  platform::RandomStream _draws = platform::Random::Stream(kSlideGameDraws);
};

}  // namespace Game::Wardling::Scripts::_03_Teeth
