// The search with the magnifier, the picker, and the quiz on what the tooth goes into.
#include "game/chapters/teeth/teeth_stage_2.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_03_Teeth {
namespace {

constexpr float kMagnifierHeld = 1.2f;
constexpr float kMagnifierOutX = 4;
// High enough over the top edge that, in the time the move takes, the tongs come down quickly into sight with the
// glove and the arm close behind, rather than hang from the edge with nothing holding them.
constexpr float kPickerTopY = 8.5f;
// Lifted just clear of the cup's rim, the glove whole in sight with its arm going up past the top edge, rather than
// up out of sight, from where the tooth would come back down ahead of its glove, held by nothing that shows.
constexpr float kToothHandUpY = 0.15f;
constexpr Vec3 kCupPlace{0, -0.67f};
constexpr float kToothIntoCup = 0.6f;  // s, from the hand to its place in the water
constexpr float kLowering = 0.45f;     // s of it in the glove, which then lets go of it
constexpr float kLetGoAbove = 0.3f;    // above its place, so that it sinks the rest of the way
constexpr float kGloveAwayX = 12;      // the glove that pulled the table in lets go and goes back out to the right

}  // namespace

// --- The search ---

// It can be taken once the hand is in, while the search may still be asked for. Mabu's glove holds it up by the handle;
// the tray stays out of sight until the milk.
void Teeth_Stage_2::OfferMagnifier() {
  _hand->Get<SpriteRenderer>()->SetEnabled(false);
  UISetter::ObjectIn(_hand, _hand->destPos.y, kVertical, 0.6f, "tooth_5_hand_in").OnComplete(Then([this] {
    _magnifierInput->SetEnabled(true);
    Hint(_magnifier, "tooth_6_object_guide");
  }));
}

// The first press lets the magnifier go where the finger leads, still in the glove.
void Teeth_Stage_2::OnMagnifierPress() {
  Play("tooth_5_magnifier_select");
  if (!_isMagnifierGrabStart) {
    _isMagnifierGrabStart = true;
    _magnifier->SetScale(kMagnifierHeld);
    _magnifier->Parent()->SetParent(this);
    UISetter::ObjectOut(_hand, _hand->startPos.y, kVertical, 0.6f, "tooth_5_hand_out");
  } else {
    Tween::Kill(_magnifier);
    _magnifier->SetScale(kMagnifierHeld);
  }
  _touchGuide->Pause();
}

void Teeth_Stage_2::OnMagnifierRelease() {
  _touchGuide->Play(kNextHint);
  _magnifier->SetScale(1);
}

// Only the first block under the lens counts in each move; a creature's block is then done with. Each creature names
// itself as it jumps up; sweeping over several, the names come one after another, as long as the search lasts.
void Teeth_Stage_2::OnMagnifierDrag() {
  for (const auto& block : _bugs) {
    if (!Util::IsIntersects(block->collider, _magnifierCollider)) continue;
    _dirtyTooth = block->Find();
    if (_dirtyTooth) return FoundTooth(block);
    if (const std::string_view voice = block->Voice(); !voice.empty()) {
      // With an end of its own, a second creature of a kind is not taken for the first one's name said again.
      After(1, [this, voice] {
        if (!_dirtyTooth) Play(voice, Then([] {}));
      });
    }
    return;
  }
}

// Names still waiting for the voice when the tooth turns up are left out: a quick sweep reveals creatures faster than
// they can be named, and the tooth, the rinse and the milk must not be told long after the child has done them.
void Teeth_Stage_2::FoundTooth(const Ref<Teeth_Stage_2_Bug>& block) {
  for (const auto& other : _bugs) {
    if (const std::string_view voice = other->Voice(); !voice.empty()) LeaveOut(voice);
  }
  _isMagnifierGrabStart = false;
  _magnifierInput->SetEnabled(false);
  _touchGuide->Pause();
  _touchGuide->RemoveObject(_magnifier);
  UISetter::ObjectDirectMove(_magnifier, block->Position(), 0.5f).OnComplete(Then(&Self::ShowFoundTooth, block));
}

void Teeth_Stage_2::ShowFoundTooth(const Ref<Teeth_Stage_2_Bug>& block) {
  _magnifier->SetPosition(block->Position());
  _magnifierInput->SetPosition(block->Position());
  Play("tooth_5_find");
  Play("narr_dino_11");
  Spawn(kFound, block->Position() - Vec3{4.7f, 0});
  After(1, [this, block] {
    Tween::Kill(_magnifier);
    _magnifier->SetScale(1);
    block->Get<SpriteRenderer>()->SetOrder(8);
    _dirtyTooth->SetActive(false);
    _dirtyTooth->Parent()->Find("seen")->SetActive(true);
    TakeMagnifierAway();
  });
}

void Teeth_Stage_2::TakeMagnifierAway() {
  UISetter::ObjectOut(_magnifier, kMagnifierOutX, kHorizontal, 0.6f, "tooth_5_magnifier_out")
      .OnComplete(Then(&Self::StartStep, Step::Pick));
}

// --- The picker ---

void Teeth_Stage_2::LowerPicker() {
  const Vec3 tooth = _dirtyTooth->Position();
  _picker->SetPosition({tooth.x, kPickerTopY});
  _picker->SetActive(true);
  Tween::MoveY(_picker, tooth.y + 0.1f, 0.6f).Linear().Delay(0.5f).OnComplete(Then(&Self::GripTooth));
}

// The grass shivers while the tooth is worked loose.
void Teeth_Stage_2::GripTooth() {
  Play("tooth_5_pick");
  const auto block = _dirtyTooth->Parent()->Get<SpriteRenderer>();
  block->SetMaterial(grassWindMaterial);
  block->EditMaterial().SetFloat("_Speed", 15);
  Tween::MoveX(_picker, 0.05f, 0.2f).Relative().Linear().Yoyo(4).OnComplete(Then(&Self::LiftTooth));
}

void Teeth_Stage_2::LiftTooth() {
  const Ref<Node> block = _dirtyTooth->Parent();
  _dirtyTooth->SetParent(_picker);
  _dirtyTooth->SetLocalPosition({});
  _picker->Find("Tooth")->SetActive(true);
  block->Find("seen")->SetActive(false);
  block->Get<SpriteRenderer>()->EditMaterial().SetFloat("_Speed", 0);
  Tween::MoveY(_picker, 0.5f, 0.3f).Relative();
  UISetter::Jjibu(block).OnComplete(Later(0.3f, [this] {
    Tween::MoveY(_picker, kPickerTopY, 0.6f).Ease(Ease::InBack).OnComplete(Then(&Self::BringTooth));
  }));
}

void Teeth_Stage_2::BringTooth() {
  _picker->SetActive(false);
  Play("narr_safe_53");
  After(0.5f, [this] {
    _teethHand->SetActive(true);
    Tween::LocalMoveY(_teethHand, _teethHand->destPos.y, 0.5f).Linear();
    UISetter::ObjectIn(_desk, _desk->destPos.x, kHorizontal, 0.6f, "tooth_6_hand_in").OnComplete(Then([this] {
      Tween::MoveX(_desk->Find("Glove"), kGloveAwayX, 0.5f).Ease(Ease::InQuad);
      AskForContainer();
    }));
  });
}

// --- The quiz ---

void Teeth_Stage_2::AskForContainer() {
  _touchGuide->soundKey = "tooth_6_object_guide";
  _stickerBar->pressSoundKey = "tooth_6_object_select";
  _stickerBar->ShuffleItemImage();
  _stickerBar->In(
      _touchGuide, Then([this] {
        Arm(_stickerBar->selectSticker,
            {.press = Then(&Self::OnPress), .release = Then(&Self::OnRelease), .drag = Then(&Self::OnDrag)});
      }));
}

// The bar disables the sticker at once, so a drop is judged only once.
void Teeth_Stage_2::DropSticker() {
  _cupRoot->SetPosition(_stickerBar->selectSticker->Position());
  _stickerBar->QuizResult(_stickerBar->selectStickerResourcesName == "teeth_quiz_2", Then(&Self::ShowCup));
}

// The praise waits for the question, which a quick child may answer before it is over.
void Teeth_Stage_2::ShowCup() {
  Play("narr_safe_54");
  _cupRoot->SetActive(true);
  Tween::Scale(_cupRoot, 1, 0.3f).Linear();
  Tween::Jump(_cupRoot, kCupPlace, 2, 0.3f).Linear().OnComplete(Then([this] {
    Play("tooth_6_object_o");
    Spawn(kRightAnswer, _cupRoot->Position());
    UISetter::Ggulung(_cupRoot).OnComplete(Then([this] { _cupRoot->Get<SortingGroup>()->SetEnabled(false); }));
    Play("tooth_6_hand_out");
    Tween::MoveY(_teethHand, kToothHandUpY, 0.3f).Linear().OnComplete(Later(0.5f, [this] {
      _stickerBar->Out(Then(&Self::LowerToothIntoCup));
    }));
  }));
}

// The glove lowers the tooth into the water by its crown, rather than let it fall from above, and lets go of it
// there; its fingers go into the cup, in front of the water and behind the glass.
void Teeth_Stage_2::LowerToothIntoCup() {
  _handDirtyTooth->Get<SortingGroup>()->SetEnabled(false);
  Play("tooth_6_splash");
  _handDirtyTooth->SetParent(_teethRoot);
  const float inTheWater = _cupToothBoneTransform->Position().y - 0.5f;
  const float letGo = inTheWater + kLetGoAbove;
  Tween::MoveY(_teethHand, letGo - _handDirtyTooth->LocalPosition().y, kLowering).Relative().Ease(Ease::OutQuad);
  UISetter::ObjectFall(_handDirtyTooth, letGo, kLowering).Ease(Ease::OutQuad).OnComplete(Then([this, inTheWater] {
    UISetter::ObjectOut(_teethHand, _teethHand->startPos.y, kVertical, 0.6f).Ease(Ease::InQuad);
    UISetter::ObjectFall(_handDirtyTooth, inTheWater, kToothIntoCup - kLowering)
        .OnComplete(Then(&Self::StartStep, Step::Rinse));
  }));
  After(0.35f, [this] {
    Spawn(kSplash);
    for (const auto& layer : {_cupBack, _cupMiddle, _cupFront}) {
      layer->Play("in");
      layer->Queue("idle", true);
    }
  });
}

}  // namespace Game::Wardling::Scripts::_03_Teeth
