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

  // Either child in the race, the chosen one or the other: the fields that say how it swims.
  struct Swimmer {
    const Ref<Skeleton>& body;
    const Ref<BoxCollider>& collider;
    const Ref<Object>& splash;
    bool& isSwimming;
    bool& isReturning;
    float& speed;
    int& rank;
  };
  Swimmer Friend() { return {_friend, _friendCollider, _swimParticle, _isSwimMove, _isReturn, _moveSpeed, _rank}; }
  Swimmer Opponent() {
    return {_opponent,         _opponentCollider,  _opponentSwimParticle, _isOpponentSwimMove,
            _isOpponentReturn, _opponentMoveSpeed, _opponentRank};
  }

  void Init() override;
  void StartStep(Step step);
  void WalkIn();
  void EnterWater();
  void OnPress();
  bool IsByAFace(Vec3 at);
  void RegisterTouch();
  void DeactivateBoost();

  static void Advance(const Swimmer& swimmer);  // by its speed, out or home
  Mark Reached(const Swimmer& swimmer) const;
  void TurnAtBuoy(const Swimmer& swimmer, Action turned);
  void Finish(const Swimmer& swimmer);

  void MoveFriend();
  void KeepGrownUpClose();
  void KeepMabuInSight();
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
  void SinkJellyFish();
  float WithGrownUpInSight(float x) const;
  void SendMabuUp();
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
  Ref<Skeleton> _grownUp;   // keeps by the children, on the sea's side of them
  float _grownUpWadeY = 0;  // how far out he wades, between the lanes
  Ref<Skeleton> _mabu;      // keeps watch over the buoy
  Vec2 _mabuSize;
  Ref<Skeleton> _lifeguard;
  bool _isMabuSeen = false;  // from his words at the buoy on
  Ref<Skeleton> _pinky, _tom, _friend, _opponent;
  std::array<std::string, 2> _friendVoices;  // the chosen child's own swim sounds, slow then quick
  Ref<BoxCollider> _friendCollider, _opponentCollider, _buyoCollider, _finishCollider;
  Ref<UserInput> _screen;
  Ref<Node> _cameraTarget;
  float _distanceX = 0;
  bool _isGameStart = false;
  bool _isShowJellyFish = false;
  int _finishRank = 0;
  int _finishCnt = 0;
  int _aheadType = 0;
  Task _oppponenAutoTween;

  bool _isSwimMove = false;
  bool _isReturn = false;
  float _moveTime = 0;
  float _moveSpeed = 0;
  bool _isBooster = false;
  int _rank = 0;
  Ref<Object> _swimParticle;

  bool _isOpponentSwimMove = false;
  bool _isOpponentReturn = false;
  float _pponentMoveTime = 0;
  float _opponentMoveSpeed = 0;
  int _opponentRank = 0;
  Ref<Object> _opponentSwimParticle;

  std::vector<float> touchTimes;
  std::string _opponentName;
};

}  // namespace Game::Wardling::Scripts::_02_Sea
