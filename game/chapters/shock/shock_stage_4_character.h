#pragma once

#include <vector>

#include "game/common/game.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_08_Shock {

// A child of the socket game. It walks up to the table in a lane, starts something dangerous with electricity, and
// gets a shock unless it is tapped within two seconds. Its object's name stands in its sound keys.
class Shock_Stage_4_Character : public Component {
 public:
  static constexpr float kTableY = -1.74f;  // world y where it stands at the table
  static constexpr float kAwayY = -5;       // behind the foreground

  Action clearCallback;  // it was stopped in time
  bool isMove = false;   // walking in, standing, or walking out
  int lineIdx = -1;      // its lane, -1 when off the lanes

  // With `tutorialCallback` it waits for the tap for ever, and that action runs once it stands and acts.
  void Entry(int line, int badIdx, Ref<Skeleton> spark, bool last, Action tutorialCallback = {});
  void Exit(bool beforeHurt);
  void Hurt();
  void SetCaution(bool show);
  void OnPress();
  // Walks into a lane for the closing picture.
  void Clear(int line);
  void ClearEffect();

  Ref<UserInput> Input() const { return _input; }
  void Describe(Fields& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  using Self = Shock_Stage_4_Character;
  enum Effect { kStopped, kShockFlash, kJoy, kSignBurst };

  void Place(int line);
  Tween WalkTo(float y);
  void Act(Action tutorialCallback);
  void Loop(std::string_view animation);
  std::string Key(std::string_view pattern) const;  // "{0}" is its name
  void Spawn(Effect effect, Vec3 position);

  Ref<Skeleton> _spine;
  Ref<Skeleton> _arm;
  Ref<SpriteRenderer> _caution;
  std::vector<Ref<Object>> _particleList;
  std::vector<float> posX{-2.82f, 0.42f, 3.57f};  // of the lanes
  float SPEED = 10;                               // world units a second
  Ref<UserInput> _input;
  Ref<Skeleton> _spark;
  int _badIdx = 1;
  bool _isLast = false;
  // The first friend, in the explanation, is thanked only once the explanation ends: it waits at the table for that.
  bool _inTutorial = false;
  bool _thanked = false;
  bool _waitingForThanks = false;
  Tween _hurt;
};

}  // namespace Game::Wardling::Scripts::_08_Shock
