#include "game/chapters/dog/dog_stage_5.h"

#include <utility>

#include "game/common/particle_scaler.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_05_Dog {
namespace {

constexpr int kQuestions = 3;
constexpr float kDogRun = 1;
// The right answer's bubble goes over the child's head as it shrinks away, in the child's space, clear of the owner
// walking up behind the dog.
constexpr Vec3 kOverHerHead{0.3f, 4.5f};
constexpr float kBubbleGoes = 1;  // seconds, to its end
constexpr int kLeavingOrder = 6;
// The owner keeps his dog on its lead the whole time, its end in his hand. When it goes up the path to play, he waits
// a moment, and then walks up behind it, the dog leading; they stop where it sits to play, seen from the front, as far
// up the path as that, both smaller for it alike, he on his knees beside it with the lead.
constexpr float kSetsOff = 0.5f;         // seconds
constexpr Vec3 kDogPlays{0.8f, -0.05f};  // where its feet are, clear of the child's head and of the ball's flights
constexpr float kDogPlaysScale = 0.64f;  // from the side, the size of the dog from the front up there
// Where the child stands to throw the ball, a step forward from where she stood for the quiz: far enough to the left of
// the dog that the ball flies up to it clear of her face.
constexpr Vec3 kChildThrowing{-2.5f, -3.4f};
constexpr Vec3 kChildAside{-3.9f, -3.3f};
// The child sets off once the dog has run up the path clear of the place where she throws, so that it never runs
// behind her, and is there before the ball is, to pick it up.
constexpr float kChildWaits = 1.2f;  // seconds
constexpr float kChildWalks = 0.8f;  // seconds
// The hearts stay where they burst, over the place the dog runs to: above its head, which faces the child, and clear
// of the face of its owner, who walks up behind it.
constexpr Vec3 kHearts{-1.3f, 1.8f};
// Where the dog sits at the end, a dog's length to the child's right, smaller than she is; it comes down the path on
// its lead with its owner, who walks beside it, both growing alike as they come nearer.
constexpr Vec3 kDogBeside{0, -1.3f};
constexpr float kDogBesideScale = 0.7f;
constexpr float kDogSettles = 0.3f;  // seconds
// To be stroked it turns round where it stands at the child's side, its tail towards her and its head away from her
// hand, towards its owner, who stands just ahead of it facing it, his lead to its collar; he walks on ahead of it when
// it goes up the path to play. Turned round, it covers the same stretch of grass as before.
constexpr float kTurnsRound = -0.86f;
constexpr Vec3 kOwnerAhead{2.7f, 0.4f};
constexpr Vec3 kOwnerLeading{3.4f, 0.4f};

}  // namespace

void Dog_Stage_5::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("commonAtlas", commonAtlas);
  fields("tailParticle", _tailParticle);
  fields("tutorial", _tutorial);
}

void Dog_Stage_5::Init() {
  _character = ShowChild();
  _bubble_0 = _character->Find<UserInput>("Bubble/0");
  _bubble_1 = _character->Find<UserInput>("Bubble/1");
  _bubbleHome_0 = _bubble_0->LocalPosition();
  _bubbleHome_1 = _bubble_1->LocalPosition();
  _dog = Find<Skeleton>("Dog");
  _dogPostions = Find("DogPos")->GetAllInChildren<Skeleton>(Search::All);
  _ballPostions = Find("BallPos")->GetAllInChildren<SpriteRenderer>(Search::All);
  _dog->onEvent.Add(Then(&Self::HandleEvent));
  _strokingHand = _dog->FindBone("hand");
  _owner = _dog->Find<Skeleton>("Owner");
  _lead = _dog->Find("Lead");
  _hands = Find<InOutObject>("Hands");
  for (const char* side : {"L", "R"}) UISetter::SetSprite(_hands->Find(side), _atlas, ForChild("dog_hand_{0}"));
  _ball = _hands->Find<UserInput>("Ball");
  _ballShadow = Find("BallShadow");
  _holdBone = _character->FindBone("ball");
  _holdRest = _holdBone.LocalPosition();
  _ball->onPress.Add(Then(&Self::OnPress));
  _ball->SetEnabled(false);
  PlayAll({"bgm_dog_02", "narr_safe_77"});
  After(1, &Self::StartStep, Step::Quiz);
}

void Dog_Stage_5::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Quiz:
      _gauge->In(kQuestions);
      _character->Loop("05_dog_safety/think");
      return ShowQuiz(Then([this] {
        for (const auto& bubble : {_bubble_0, _bubble_1}) bubble->onPress.Add(Then(&Self::OnPress));
      }));
    case Step::Practice: return StartPractice();
    case Step::Game: return StartGame();
    case Step::Finale: return Finale();
  }
}

void Dog_Stage_5::HandleEvent(const AnimationEvent& event) {
  if (event.name == "footstep" || event.name == "step") Play("dog_13_dog_footstep");
}

void Dog_Stage_5::OnPress(const Ref<UserInput>& input) {
  if (!InStep(Step::Quiz)) {
    if (input != _ball || !canHit) return;
    if (InStep(Step::Practice)) _tutorial->Hide();
    HitBall();
    _handGuide->Pause();
    return;
  }
  _touchGuide->Pause();
  const bool isRight = input->Name() == std::to_string(_correctIdx);
  for (const auto& bubble : {_bubble_0, _bubble_1}) bubble->SetEnabled(false);
  isRight ? Agree(input) : Refuse(input);
}

// He turns between standing facing us and walking sideways at once, since halfway between the two his feet would be
// seen edge on.
void Dog_Stage_5::TurnOwner(std::string_view animation) { _owner->Loop(animation).SetMix(0); }

// --- The quiz ---

// The right picture is always number 0, and `_correctIdx` is the bubble that shows it.
void Dog_Stage_5::ShowQuiz(Action callback) {
  _touchGuide->RemoveAllObject();
  _correctIdx = Random::Range(0, 2);
  if (_count == kQuestions - 1) {
    // Asked to stand still like a tree, she stands so herself, her hand back from the dog's nose.
    _offering = false;
    _character->Loop("05_dog_safety/still");
  }
  const auto picture = [this](const Ref<UserInput>& bubble, int number) {
    UISetter::SetSprite(bubble->Find("Bubble"), _atlas, Format("dog_bubble_{0}_{1}_{2}", _charName, _count, number));
  };
  picture(_bubble_0, _correctIdx);
  picture(_bubble_1, 1 - _correctIdx);
  Play("dog_13_alarm");
  Ask("dog_13_{0}_curious");
  // Each bubble takes a press once it is up.
  const auto offer = [this](const Ref<UserInput>& bubble) {
    bubble->SetEnabled(true);
    if (bubble != (_correctIdx == 0 ? _bubble_0 : _bubble_1)) return;
    _touchGuide->scale = 1.1f;
    Hint(bubble->Find("Bubble"), "dog_8_object_guide", kNextHint);
  };
  PopUp(_bubble_0, Then([this, offer, callback] {
          offer(_bubble_0);
          callback();
        }));
  PopUp(_bubble_1, Then([this, offer] { offer(_bubble_1); }));
}

void Dog_Stage_5::PopUp(const Ref<UserInput>& bubble, Action up) {
  bubble->SetActive(true);
  Tween::Kill(bubble);
  bubble->SetLocalPosition(bubble == _bubble_0 ? _bubbleHome_0 : _bubbleHome_1);
  bubble->SetScale(0);
  Tween::Scale(bubble, 1, 0.5f).Ease(Ease::OutBack).OnComplete(Then([bubble, up] {
    Tween::Scale(bubble, 1.05f, 1).Linear().Yoyo();
    up();
  }));
}

// The wrong bubble goes, and the question waits for the right one.
void Dog_Stage_5::Refuse(const Ref<UserInput>& bubble) {
  _offering = false;
  Play("dog_13_alarm_poof");
  Spawn(kPuff, PictureOf(bubble));
  bubble->SetActive(false);
  Ask("dog_13_{0}_refuse");
  _character->Play("05_dog_safety/no").OnComplete(Then([this, other = Other(bubble)] {
    Ponder();
    other->SetEnabled(true);
    _touchGuide->Play(kNextHint);
  }));
  Play("dog_13_x");
  PlayThenLoop(_dog, "05_dog_safety/no", "05_dog_safety/idle");
}

void Dog_Stage_5::Ponder() {
  _character->Loop(_count == kQuestions - 1 ? "05_dog_safety/still" : "05_dog_safety/think");
}

void Dog_Stage_5::Ask(std::string_view key) const { Sound::Say(_question, ForChild(key)); }

void Dog_Stage_5::Agree(const Ref<UserInput>& bubble) {
  _question.DropCallbacks();
  Play("dog_13_alarm_select");
  UISetter::Ggulung(bubble);
  Spawn(kRight, PictureOf(bubble));
  After(0.5f, [bubble] { Tween::Scale(bubble, 0, 0.5f).Ease(Ease::InBack); });
  Tween::LocalMove(bubble, kOverHerHead, kBubbleGoes).Ease(Ease::OutQuad);
  UISetter::Ggulung(_gauge->icon);
  _gauge->SetCount(static_cast<float>(_count + 1));
  if (_count < kQuestions - 1) {
    ComeCloser(_count + 1);
  } else {
    Stroke();
  }
  const auto other = Other(bubble);
  if (!other->IsActiveSelf()) return;
  Spawn(kPuff, PictureOf(other));
  other->SetActive(false);
}

void Dog_Stage_5::ComeCloser(int n) {
  if (n == 2) {
    // She keeps her hand out to the dog's nose until she has asked it to sniff, then thinks of the next question.
    _offering = true;
    Play("dog_13_{0}_02", Then([this] {
           if (!std::exchange(_offering, false)) return;
           _character->Loop("05_dog_safety/think");
         }));
  } else {
    Play("dog_13_{0}_joy");
  }
  After(0.5f, Playing(Format("dog_13_o_0{0}", n)));
  Play("dog_13_dog_particle");
  const std::string good = Format("05_dog_safety/good_0{0}", n);
  _character->Loop(good);
  _dog->Loop(good);
  After(1.5f, [this, n] {
    Play(Format("dog_13_o_run_0{0}", n));
    Spawn(kJoy, _dogPostions[_count]->Position() + kHearts, _dog);
    _dog->Loop("05_dog_safety/run");
    TurnOwner("walk_on");
    Tween::Move(_dog, _dogPostions[_count]->Position(), kDogRun).Linear().OnComplete(Then([this] {
      if (!_offering) _character->Loop("05_dog_safety/think");
      _dog->Loop("05_dog_safety/idle");
      TurnOwner("hold");
      ++_count;
      After(0.5f, &Self::ShowQuiz, Action{});
    }));
  });
}

void Dog_Stage_5::Stroke() {
  _offering = false;
  Play("dog_13_o_03");
  _character->Loop("05_dog_safety/idle");
  _dog->Loop("05_dog_safety/run");
  TurnOwner("walk_on");
  Tween::Move(_dog, _dogPostions[kQuestions - 1]->Position(), kDogRun).Linear().OnComplete(Then([this] {
    TurnRound();
    TurnOwner("hold");
    Play("dog_13_dog_brush");
    UISetter::SetAttachment(_dog, "hand", ForChild("hand_{0}"));
    _stroking = true;
    _character->Play("05_dog_safety/good_03");
    _dog->Play("05_dog_safety/good_03").OnComplete(Then([this] {
      _gauge->Out();
      _stroking = false;
      _holdBone.SetLocalPosition(_holdRest);
      UISetter::SetAttachment(_dog, "hand", {});
      _character->Loop("05_dog_safety/glad");
      _dog->Loop("05_dog_safety/joy");
      Play("dog_13_o_hug");
      Play("dog_13_{0}_03", Then(&Self::Praised));
      After(2, &Self::Leave);
    }));
  }));
}

// The dog faces away from the child, towards its owner, who now stands ahead of it and faces it.
void Dog_Stage_5::TurnRound() {
  _dog->SetTurn(0);
  _dog->SetPosition(_dog->Position() + Vec3{kTurnsRound, 0});
  _owner->SetLocalPosition(kOwnerAhead);
  _owner->SetTurn(180);
  UISetter::SetSprite(_lead, _atlas, "park_lead_ahead");
}

// The game is told; the dog runs off once the child has praised it, her hands together and glad beside it until then.
void Dog_Stage_5::Leave() {
  _character->SetOrder(kLeavingOrder);
  Play("narr_safe_78", Then(&Self::NextStage));
  _leaving = true;
  if (_praised) RunOff();
}

void Dog_Stage_5::Praised() {
  _praised = true;
  if (_leaving) RunOff();
}

// The child walks to the middle of the path to throw the ball, whole on the screen, and the dog goes off up the path
// to wait for it, on its lead, its owner with it.
void Dog_Stage_5::RunOff() {
  // She stays glad beside the dog while she praises it, and stands ready once it goes.
  _character->Loop("05_dog_safety/idle");
  After(kSetsOff, &Self::DogRunsUp);
}

// It goes up the path the way it faces, its tail towards the child, behind its owner, who turns to walk on ahead of it
// holding the lead; both grow smaller alike as they go.
void Dog_Stage_5::DogRunsUp() {
  After(kChildWaits, [this] {
    _character->Loop("05_dog_safety/walk");
    Tween::LocalMove(_character, kChildThrowing, kChildWalks).Linear().OnComplete(Then([this] {
      if (!_reaching) _character->Loop("05_dog_safety/idle");
    }));
  });
  _dog->Loop("05_dog_safety/run");
  TurnOwner("walk_on");
  _owner->SetTurn(0);
  _owner->SetLocalPosition(kOwnerLeading);
  UISetter::SetSprite(_lead, _atlas, "park_lead_leading");
  Tween::Scale(_dog, kDogPlaysScale, 2).Ease(Ease::InQuad);
  Tween::LocalMove(_dog, kDogPlays, 2).Ease(Ease::InQuad).OnComplete(Then([this] {
    // It sits down there, facing the child, and he kneels beside it, the lead in his hand.
    _dog->SetActive(false);
    _dog = Find<Skeleton>("DogFront");
    _owner = _dog->Find<Skeleton>("Owner");
    _lead = _dog->Find("Lead");
    _jaw = _dog->Find("Jaw");
    _dog->SetActive(true);
    _dog->onEvent.Add(Then(&Self::HandleEvent));
    Play("dog_14_ready");
    After(0.5f, &Self::NextStage);
  }));
}

// The narration and the dog's run each call it once.
void Dog_Stage_5::NextStage() {
  if (++_checkNextStage == 2) StartStep(IsTutorialDone(0) ? Step::Game : Step::Practice);
}

// --- The finale ---

void Dog_Stage_5::Finale() {
  // The child steps aside, and the dog runs down the path on its lead to sit beside her, its owner getting up to walk
  // down beside it, the lead in his hand.
  _character->Loop("05_dog_safety/walk");
  Tween::LocalMove(_character, kChildAside, 1).Linear().OnComplete(Then([this] {
    _character->Loop("05_dog_safety/cheer");
  }));
  After(0.5f, [this] {
    // Its hearts burst just over its head, up the path, and go down with it, whole on the screen.
    const auto joy = Spawn(kJoy, _dog->Position() + Vec3{0, 0.7f}, _dog);
    const auto scaler = joy->GetOrAdd<ParticleScaler>();
    scaler->ParticleOrderChange(6);
    scaler->ParticleScaleChange(1.4f);
    Play("dog_14_end");
    // Seen from the front it can only sit, so it walks down from the side, and sits once it is beside her.
    const auto walker = _dog->Find<Skeleton>("Walker");
    walker->SetActive(true);
    walker->Loop("05_dog/walk");
    _dog->SetAlpha(0);
    _dog->Loop("run");
    TurnOwner("walk_on");
    UISetter::SetSprite(_lead, _atlas, "front_lead_high");
    Tween::Scale(_dog, kDogBesideScale, 2).Ease(Ease::InQuad);
    Tween::LocalMove(_dog, kDogBeside, 2).Linear().OnComplete(Then([this, joy = Ref<Object>(joy)] {
      // A short effect may have ended by now.
      if (joy) joy->SetParent(this);
      _dog->Find("Walker")->SetActive(false);
      _dog->SetAlpha(1);
      _dog->Loop("glad");
      TurnOwner("hold");
      After(kDogSettles, [this] {
        Play("dog_14_prise", Later(1.5f, &GameStage::Clear));
        Play("dog_14_particle");
        Spawn(kFinale, _dog->Position() + Vec3{0, 2.6f});
        Spawn(kFinaleRain);
      });
    }));
  });
}

}  // namespace Game::Wardling::Scripts::_05_Dog
