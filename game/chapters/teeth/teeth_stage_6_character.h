#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/common/game.h"
#include "platform/core/random.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_03_Teeth {

// A child that comes down the slide. In an unsafe pose it wears a warning sign until it is tapped; then it sits
// properly. One that is not tapped in time bumps into the ground at the bottom. Either way it runs off and is gone.
class Teeth_Stage_6_Character : public Component {
 public:
  Action calback;     // it was tapped
  Action outCalback;  // it has run off and is destroyed
  // The stage, which says this child's lines.
  const Owner* asker = nullptr;
  // Where its speed is drawn from; the game's own stream if none.
  platform::RandomStream* draws = nullptr;

  void Create(Vec3 startPos, int badIdx, int sortingLayer);
  // Waits on the slide for the tutorial, which `showTuto` shows; `clear` comes once it has run off.
  void TutorialCreate(Vec3 startPos, int badIdx, int sortingLayer, Action showTuto, Action clear);
  // The chosen child, safely down at the end of the game. It is still on its way to the chute for `late` seconds,
  // and reaches the foot when it would have had it been there.
  // One that `sliding` already shows on its way down takes its place there instead.
  void ClearCreate(Vec3 startPos, int sortingLayer, float late, Action clear,
                   const Ref<Teeth_Stage_6_Character>& sliding = {});
  // The game is over: it sits properly and slides on to the foot, and will not crash.
  void Clear();
  // Cleared while still on its way down: it goes on down quickly, to be off the foot before the chosen child comes.
  // Gets to the foot within a short while, and not before `earliest` (seconds from now); gives when it has hopped off
  // the foot again, 0 when it is off the chute already.
  float HurryDown(float earliest);
  float SecondsToTheFoot() const;  // 0 off the chute
  std::string_view Who() const { return _spineName; }
  bool IsOnTheChute() const { return tween.IsPlaying(); }

  void Describe(Fields& fields) override;

 private:
  using Self = Teeth_Stage_6_Character;

  void SetUp(Vec3 startPos, int sortingLayer);
  void TakePose(int badIdx);
  Tween Slide(Vec3 startPos, float speed);
  void OnPress();
  void LandUnsafe();
  void Say(std::string_view key) const;
  // Then `then`, or else `outCalback`, taken before the child is destroyed.
  void RunOff(Action then);
  void HopOff();
  void RunAlong();
  void WalkClearOfTheFoot();

  Ref<Skeleton> _spine;
  Ref<Object> _caution;
  Ref<UserInput> _input;
  Tween tween;
  Action _gone;  // what RunOff was given
  Vec3 _foot;    // of its chute
  float _slideSeconds = 0;
  Vec3 _ground;  // where it stepped off onto the grass
  bool _isSuccess = false;
  bool _isTuto = false;
  bool _isTutoStopCheck = false;
  std::string _spineName;
  std::vector<Ref<Object>> _particleList;
};

}  // namespace Game::Wardling::Scripts::_03_Teeth
