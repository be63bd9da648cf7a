#pragma once

#include "game/chapters/quake/quake_stage.h"
#include "game/common/game_popup.h"
#include "game/common/show_touch_guide.h"

namespace Game::Wardling::Scripts::_10_Quake {

// In the building: the child is steered down the stairs, helps Vuvu to open a stuck lift, and sends everyone down the
// escape chute.
class Quake_Stage_2 : public QuakeStage {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class Step { Walk, Door, Chute };
  static constexpr float _MAX_TIME = 4.5f;  // seconds of charging that open the door
  static constexpr Vec2 kMapHalfSize{7.8f, 4.8f};

  void Init() override;
  void StartStep(Step step);
  void OnFrame() override;
  void OnFixedStep() override;
  void PulseLight();
  void ShowRunning(bool running);

  // stairwell.cpp
  void WalkIn();
  void HandOverSteering();
  void Steer();
  void Walk();
  void FollowChild();
  void ReachExit();
  Vec3 CameraTarget() const;
  void SetCameraPosition();
  void Shake();
  void Shelter(bool sheltering);
  void RunSoundRoutine();

  // stuck_lift.cpp
  void FindLift();
  void GoToLanding();
  void HearAlarm();
  void HearFriends();
  void ShowDoor();
  void BringVuvu();
  void ShowGauge();
  void AcceptTaps();
  void OnInputPress();
  void OnInputRelease();
  void Charge();
  void Strain();
  void Rest();
  float LevelAt(float share) const;
  void ApplyLevel();
  void SetDoorShaking(bool shaking);
  void FinishCharging();
  void BurstDoor();
  void Heave();
  void Rejoice();
  void LetGoOfMum();
  void FreeFriends();

  // escape_chute.cpp
  void UnfoldChute();
  void OnPress(Ref<TouchDragObject> figure);
  void OnRelease(Ref<TouchDragObject> figure);
  void OnDrag(Ref<TouchDragObject> figure);
  void EnableWaitingFigures(bool enabled);
  void RescuerHelpsIn(bool grownUp);
  void GoDown(const std::string& name);
  void SlideThrough(Ref<Renderer> slider);
  void FollowIntoChute();
  void MumHopsIn();
  void FoldChute();

  Ref<SpriteRenderer> light;  // a veil over the stage, as dense as the lamps are weak
  Ref<ShowTouchGuide> _handGuideTouch;
  Ref<ShowTouchGuide> _handGuideAllSide;

  Ref<Collider> _charCollider;
  Ref<Object> _charParticle;
  Ref<Object> _map;
  Ref<Skeleton> _mum;  // holds the child's hand down the stairs and to the lift
  bool _led = true;
  bool _mumNear = true;  // in the stairwell's doorway, a little nearer us than the child
  bool _mumFollows = false;
  bool _mumBesideMouth = false;
  bool _lastOneDown = false;
  std::vector<Vec3> _trail;  // where the child has walked in the building, for Mum to walk after it
  Vec3 _startPos;
  Ref<Collider> _dest;
  bool _isMovePossible = false;
  bool _isMove = false;
  Vec2 _worldInputPosition;
  Tween _runSoundTween;
  int _shakeInterval = 5;
  bool _running = false;
  bool _sheltering = false;  // crouched and covered from an aftershock until the last of its dust is down
  Tween _shelterTween;

  std::vector<Ref<Skeleton>> _friends;
  Ref<Object> _door;
  Ref<Object> _caution;
  Ref<GamePopup> _popup;
  Ref<Object> _popupDoor;  // the close-up's two halves
  Ref<UserInput> _doorInput;
  Ref<Object> _popupDoorL;
  Ref<Object> _popupDoorR;
  float _popupDoorLStartPosX = 0;
  float _popupDoorRStartPosX = 0;
  Ref<Skeleton> _vuvu;  // lends the key her strength from above
  Ref<Object> _vuvuParticle;
  Ref<Skeleton> _keyRescuer;    // at the close-up's doors, from the landing: only he opens them
  Ref<Object> _landingRescuer;  // the same man on the landing, out of sight while he is at the doors
  Ref<Object> _miniGauge;
  Ref<SpriteRenderer> _miniGaugeFill;
  Ref<Object> _miniGaugeIcon;
  Ref<Object> _touchSpine;
  bool _isAttackPossible = false;
  float _attackTime = 0;  // seconds of charging left from the last tap
  float _gaugeTime = 0;
  float _gaugeStep = 0;       // how far the door is open: 0, a third, two thirds or 1
  float _tempgaugeStep = -1;  // the level that is shown
  bool _isDoorShake = false;

  Ref<Skeleton> _ping;  // the chute
  Ref<Skeleton> _pingFront;
  Ref<Collider> _pingCollider;
  int _clearCnt = 0;  // figures that are down
};

}  // namespace Game::Wardling::Scripts::_10_Quake
