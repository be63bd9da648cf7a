#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::_02_Sea {

// A race out to the buoy and back, with the rings on. The chosen child swims while the screen is tapped, faster when
// it is tapped quickly; the other child swims by itself and keeps close. The camera follows the chosen child.
class Sea_Stage_5 : public GameStage {
 public:
  static constexpr float NORMAL_SPEED = 2;
  static constexpr float BOOSTER_SPEED = 4;
  static constexpr float OPPONENT_NORMAL_SPEED = 1.5f;
  static constexpr float OPPONENT_BOOSTER_SPEED = 3;
  static constexpr float TIME_WINDOW = 0.5f;  // taps counted for the boost, and the swim that one tap buys
  static constexpr int REQUIRED_TOUCHES = 3;

 protected:
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  enum class Step { WalkIn };
  enum Effect { kTap, kCelebration };
  enum class Mark { None, Buoy, Finish };

  // Either child in the race: the chosen one or the other.
  struct Swimmer {
    Ref<Skeleton> body;
    Ref<BoxCollider> collider;
    Ref<Object> splash;
    bool isSwimming = false;
    bool isReturning = false;
    float speed = 0;
  };

  void Init() override;
  void StartStep(Step step);
  void WalkIn();
  void EnterWater();
  void OnPress();
  void RegisterTouch();
  void DeactivateBoost();

  void Advance(Swimmer& swimmer) const;  // by its speed, out or home
  Mark Reached(const Swimmer& swimmer) const;
  void TurnAtBuoy(Swimmer& swimmer, Action turned);
  int Finish(Swimmer& swimmer);  // gives its rank

  void MoveFriend();
  void StopFriendSounds();
  void FriendAtBuoy();
  void FriendAtFinish();
  void MoveOpponent();
  void DecideOpponent();
  void OpponentAtBuoy();
  void OpponentAtFinish();
  void SwitchOpponentLater(float seconds);

  void ShowCaution(const Ref<Skeleton>& swimmer, Action turned);
  void ShowJellyFish();
  void WalkToPodium(const Ref<Skeleton>& swimmer, int rank);
  void CheckFinish();

  void FriendHandleEvent(const AnimationEvent& event);
  void OpppnentHandleEvent(const AnimationEvent& event);

  static bool FacesHome(const Ref<Skeleton>& swimmer) { return swimmer->Scale().x > 0; }
  static void Face(const Ref<Skeleton>& swimmer, bool home) {
    const Vec2 size = swimmer->Scale();
    swimmer->SetScale({home ? std::abs(size.x) : -std::abs(size.x), size.y});
  }

  Ref<Object> _fixBg;
  Ref<Skeleton> _pinky, _tom;
  Swimmer _friend, _opponent;
  std::array<std::string, 2> _friendVoices;  // its own swim sounds, slow then quick
  Ref<BoxCollider> _buyoCollider, _finishCollider;
  Ref<UserInput> _screen;
  Ref<Node> _cameraTarget;
  float _distanceX = 0;
  bool _isGameStart = false;
  bool _isShowJellyFish = false;
  int _finishRank = 0;
  int _finishCnt = 0;
  int _aheadType = 0;
  Task _oppponenAutoTween;

  float _moveTime = 0;
  bool _isBooster = false;
  float _pponentMoveTime = 0;

  std::vector<float> touchTimes;
  std::string _opponentName;
};

}  // namespace Game::Wardling::Scripts::_02_Sea
