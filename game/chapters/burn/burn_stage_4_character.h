#pragma once

#include <vector>

#include "game/chapters/burn/burn_stage_4_object.h"
#include "game/common/game.h"
#include "game/common/touch_drag_object.h"
#include "platform/physics/collider.h"

namespace Game::Wardling::Scripts::_07_Burn {

// A child of the room. It rests on a bean bag until it is sent to something hot, and waits there in danger until it is
// carried back to a free bag, or gets hurt and walks back crying. Its object's name is its own.
class Burn_Stage_4_Character : public Component {
 public:
  void Ready(Ref<Burn_Stage_4_Object> beanBag, bool isClear);
  void Move(Ref<Burn_Stage_4_Object> target, bool isTutorial, Action callback = {});
  void Back(Ref<Burn_Stage_4_Object> beanBag);
  void Bad();
  void CheckBack();
  void SetCaution(bool show);
  void Clear();

  void Describe(Fields& fields) override;

  bool isReady = false;
  bool isBack = false;
  Ref<Burn_Stage_4_Object> targetObject;
  Ref<Burn_Stage_4_Object> targetBeanBag;
  Action clearCallback;
  Action pressCallback;
  Action tutorialMoveCallback;
  // The stage's voice: `say` is heard when the voice is free, and is left out with the stage; `hush` stops a cry,
  // heard or waiting, once it is picked up.
  Callback<std::string> say, hush;

  static constexpr int SORT_READY = 7;
  static constexpr int SORT_MOVE = 5;
  static constexpr int SORT_TOUCH = 11;
  static constexpr float SPEED = 4;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  static constexpr float kHurtAfter = 2.5f;

  void OnPress();
  void OnRelease();
  void OnDrag();
  void HandleEvent(const AnimationEvent& event);
  void Rescued(Ref<Burn_Stage_4_Object> beanBag);
  void RunTo(Vec3 place, Action arrived);
  void Face(Vec3 place);
  void SortByHeight();
  Vec3 StandingPoint(const Ref<Burn_Stage_4_Object>& spot) const;
  std::string Key(std::string_view pattern) const;
  std::vector<Ref<Burn_Stage_4_Character>> OtherCharacters() const;

  std::vector<Ref<Object>> _particleList;
  Ref<TouchDragObject> _touch;
  Ref<Skeleton> _spine;
  Ref<SpriteRenderer> _caution;
  std::vector<Ref<BoxCollider>> _notAreas;
  std::vector<Ref<Burn_Stage_4_Object>> _beanBags;
  bool _isRou = false;
  bool _isTutorial = false;
  Task _hurtTimer;
};

}  // namespace Game::Wardling::Scripts::_07_Burn
