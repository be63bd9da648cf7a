#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::Common {
class GamePopup;
class Scratch;
}  // namespace Game::Wardling::Scripts::Common

namespace Game::Wardling::Scripts::_05_Dog {

// The first-aid kit: three right things go on the tray. Then, close up, a gauze is held on the bite until it stops
// bleeding, the antiseptic is painted on and a plaster stuck over it.
class Dog_Stage_3 : public GameStage {
 private:
  using Self = Dog_Stage_3;
  enum class Step { Kit, Gauze, Antiseptic, Band, ZoomOut };
  enum Effect { kStick, kPress, kBand };

  static constexpr int kRightThings = 3;
  static constexpr float _MAX_PRESS_TIME = 4;

  void Init() override;
  void StartStep(Step step);

  void OpenKit();
  void ArmKit();
  void CloseKit();
  void OnPress(const Ref<TouchDragObject>& dragged);
  void OnRelease(const Ref<TouchDragObject>& dragged);
  void OnDrag(const Ref<TouchDragObject>& dragged);
  void MoveKitObject(const Ref<TouchDragObject>& object);
  void PutOnTray(const Ref<TouchDragObject>& object, int place, int count);
  void RefuseOnTray(const Ref<TouchDragObject>& object);

  void OfferGauze();
  void ArmGauze();
  void LayGauze();
  void OnGauzePress();
  void OnGauzeRelease();
  void OnFrame() override;
  void FollowHelperHand();
  static float ArmLength(const Ref<Skeleton>& figure);
  void StepToward(Vec2 arm, float reach);
  void StopBleeding();
  Tween PutAway(const Ref<Node>& thing, std::string_view sound);

  void OfferAntiseptic();
  void OnScrachComplete();
  // Says what to do with what the hand brings; once that is done, words still waiting for the voice are left out.
  void Instruct(std::string_view key) const;

  void OfferBand();
  void StickBand();
  float LimbAngle() const;
  void ZoomOut();

  std::string Slot(std::string_view part) const { return ForChild("{0}_") + std::string(part); }

  Ref<Skeleton> _character;
  Ref<Skeleton> _helper;  // Ruwa, who holds the tray, each thing taken from it, and the gauze on the bite
  platform::Bone _helperHand;
  Vec2 _helperHandRest;
  Vec3 _helperFar;     // where she stands beside the child, away from the close-up
  Vec3 _helperHandAt;  // in the world, eased toward where the hand should be
  bool _helperHandSet = false;
  float _helperArm = 0;          // from her shoulder to her wrist, in her own space
  bool _helperStepping = false;  // close up, she steps to keep what she holds within reach
  Ref<Node> _held;               // what Ruwa's hand holds now, with the grip on it
  Vec3 _grip;
  platform::Slot _blood;  // on the child, soaked up by the gauze
  Vec3 _characterStartPos;
  Vec3 _characterStartScale;
  Ref<GamePopup> _aidPopup;
  Ref<InOutObject> _kitHand;  // holds the tray up in the kit's popup
  Ref<InOutObject> _hand;     // brings each thing to the bite
  std::vector<Ref<TouchDragObject>> _aidObjects;
  Ref<BoxCollider> _trayCollider;
  std::vector<Ref<SpriteRenderer>> _handBlink;
  Ref<TouchDragObject> _gauze;
  Ref<Object> _charGauze;
  Ref<Object> _charGauzeImageRoot;
  Ref<SpriteRenderer> _charGauzeImage;
  Vec3 _charGauzePos;
  Ref<UserInput> _charGauzeInput;
  int _clearCnt = 0;
  bool _isGauzePress = false;
  float _gauzePressTime = 0;
  Ref<Object> _gaugeObject;
  Ref<SpriteRenderer> _gaugeFill;
  Ref<Object> _gaugeIcon;
  Ref<TouchDragObject> _red;
  bool _isRedGrap = false;
  Ref<Scratch> _scratch;
  Ref<TouchDragObject> _band;
  Vec3 _charBandPos;
  Owner _instruction;

 public:
  void Describe(Fields& fields) override;
};

}  // namespace Game::Wardling::Scripts::_05_Dog
