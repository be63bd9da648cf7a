#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::_04_Scrape {
class Scrape_Stage_1_Dust;
}

namespace Game::Wardling::Scripts::_05_Dog {

class Dog_Stage_2_Bubble;
using _04_Scrape::Scrape_Stage_1_Dust;

// Close up on the bite: soap rubs the germs away and raises foam, the shower rinses the foam off and leaves drops, and
// the towel dries them.
class Dog_Stage_2 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  using Self = Dog_Stage_2;
  enum class Step { Soap, Shower, Towel, Done };
  enum Effect { kFoam, kSparkle };
  enum class Grip { Rest, Soap, Shower, Towel, Tray };  // what Ruwa's hand is on

  void Init() override;
  void StartStep(Step step);
  void CreateDust();

  void ZoomIn();
  void GrowGerms();
  Tween BringTray(const Ref<TouchDragObject>& tool, float delay = 0);
  Tween FadeTray(float alpha, float seconds);
  Tween FadeTool(const Ref<TouchDragObject>& tool, float alpha, float seconds);
  void ArmTool(const Ref<TouchDragObject>& tool, const Ref<Collider>& cleaningArea);
  void ChangeTool(const Ref<TouchDragObject>& oldTool, const Ref<TouchDragObject>& nextTool,
                  const Ref<Collider>& cleaningArea);
  void Finish();
  Tween PutAway(const Ref<TouchDragObject>& tool, std::string_view sound);

  void OnPress(const Ref<TouchDragObject>& tool);
  void OnRelease(const Ref<TouchDragObject>& tool);
  void OnDrag(const Ref<TouchDragObject>& tool);
  void Lather();
  void Rinse();
  void Dry();
  void OnDustDie(const Ref<Scrape_Stage_1_Dust>& dust);
  void OnBubbleLive(const Ref<Dog_Stage_2_Bubble>& bubble);
  void CountDrop();
  void OnFrame() override;
  void FollowHelperHand();
  void LayHose();

  Atlas _atals;
  Ref<Skeleton> _character;
  Ref<Skeleton> _helper;  // Ruwa, who holds the tray and then the thing taken from it
  platform::Bone _helperHand;
  Vec2 _helperHandRest;
  Vec3 _helperHandAt;   // in the world
  Vec3 _helperHandLag;  // how far the hand still is from its hold, shrinking
  Grip _helperGrip = Grip::Rest;
  bool _helperHandSet = false;
  Ref<TouchDragObject> _held;     // the thing Ruwa holds for the child, once taken from the tray
  Ref<TouchDragObject> _leaving;  // the thing she is putting away
  Ref<Collider> _collider;
  std::vector<Ref<Scrape_Stage_1_Dust>> _bacteria;
  std::vector<Ref<Scrape_Stage_1_Dust>> _bubble;
  std::vector<Ref<Dog_Stage_2_Bubble>> _bubble_1;
  std::vector<Ref<Scrape_Stage_1_Dust>> _water;
  std::vector<Ref<Collider>> _bubbleRootCollider;
  std::vector<Ref<Collider>> _waterRootCollider;
  Ref<InOutObject> _hand;
  Ref<TouchDragObject> _soap;
  Ref<TouchDragObject> _showerHead;
  Ref<Object> _hose;                       // at the tap: two lengths of hose, from the tap to the shower
  Ref<Node> _hoseEnd;                      // on the shower's handle
  std::array<Ref<Object>, 2> _hoseLayers;  // the dark edges of its lengths, and their light cores over them
  Ref<Skeleton> _towel;
  Ref<TouchDragObject> _towelDrag;  // on the towel
  int _clearCnt_0 = 0;
  int _clearCnt_1 = 0;
  bool _isWaterDry = false;
  long _poppedAt = -1;  // the frame of the last foam rinsed off
};

}  // namespace Game::Wardling::Scripts::_05_Dog
