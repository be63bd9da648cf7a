#pragma once

#include <vector>

#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::Common {
class Tutorial;
}

namespace Game::Wardling::Scripts::_05_Dog {

// In the park: a quiz of three questions on meeting a dog brings it closer, then a game of catch with it, seven
// catches to win, with a practice of two throws the first time. At the end the dog runs up big and happy.
class Dog_Stage_5 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  using Self = Dog_Stage_5;
  enum class Step { Quiz, Practice, Game, Finale };
  enum Effect { kRight, kPuff, kJoy, kThrow, kFinale, kFinaleRain };

  void Init() override;
  void OnLateFrame() override;
  void StartStep(Step step);
  void HandleEvent(const AnimationEvent& event);
  void OnPress(const Ref<UserInput>& input);

  // The quiz
  void ShowQuiz(Action callback);
  void Ask(std::string_view key) const;
  void PopUp(const Ref<UserInput>& bubble, Action up);
  void Refuse(const Ref<UserInput>& bubble);
  void Ponder();
  void Agree(const Ref<UserInput>& bubble);
  void ComeCloser(int n);
  void Stroke();
  void TurnRound();
  void Leave();
  void Praised();
  void RunOff();
  void DogRunsUp();
  void TurnOwner(std::string_view animation);
  void NextStage();
  Ref<UserInput> Other(const Ref<UserInput>& bubble) const { return bubble == _bubble_0 ? _bubble_1 : _bubble_0; }
  static Vec3 PictureOf(const Ref<UserInput>& bubble) { return bubble->Find("Bubble")->Position(); }

  // The ball game
  void StartPractice();
  void StartGame();
  void ShowTutorial();
  void HandsIn(bool first);
  void HitBall();
  void BallForth();
  void HoldBall(bool held);
  void BallBack();
  void OpenHitWindow();
  void BallLanded();
  void StopBall();
  void LayBallDown();
  Vec3 OnTheGround(float x) const;
  void RollBallAway();
  Vec3 HoldPoint() const;
  void PlaceBall();
  void ReachForBall();

  void Finale();

  Atlas commonAtlas;
  Ref<Object> _tailParticle;
  Ref<Tutorial> _tutorial;
  Ref<Skeleton> _character;
  Ref<Skeleton> _dog;
  // The owner holds the dog's lead the whole time: first beside it seen from the side, then beside it seen from the
  // front, each with its own lead from the dog's collar to his hand.
  Ref<Skeleton> _owner;
  Ref<Object> _lead;
  // Its lower jaw over the ball while the dog holds it in its mouth.
  Ref<Object> _jaw;
  Ref<UserInput> _bubble_0;
  Ref<UserInput> _bubble_1;
  // Where each bubble pops up, in the child's space; the right one glides from there to over her head as it goes.
  Vec3 _bubbleHome_0;
  Vec3 _bubbleHome_1;
  std::vector<Ref<Skeleton>> _dogPostions;
  // They rise to time the serve; the child's own hands hold the ball, at the bone "ball" of her figure.
  Ref<InOutObject> _hands;
  Ref<UserInput> _ball;
  Ref<Object> _ballShadow;  // under the ball while it lies on the grass
  Bone _holdBone;
  Vec2 _holdRest;  // where the bone is in her figure while she holds the ball
  // From her serve to her throw the ball is in her hands, brought there from where it lay as the hands rise.
  bool _inHands = false;
  Vec3 _servedFrom;
  // Her hands go with the ball while she has it, and reach for it as it comes back to her.
  bool _reaching = false;
  bool _stroking = false;    // her hand on the dog's back, in the quiz's last answer
  Bone _strokingHand;        // hers, drawn on the dog's back
  bool _onTheGrass = false;  // the last ball, lying where it came down, until she picks it up
  int _correctIdx = 0;
  int _count = 0;
  // Asks the lines of the question on show; once it is answered, one of them still waiting for the voice is left out.
  Owner _question;
  std::vector<Ref<SpriteRenderer>> _ballPostions;
  float flightDuration = 1.3f;
  float maxScale = 1;
  float minScale = 0.32f;  // at the dog, up the path
  bool canHit = false;
  bool isCatch = false;
  Tween currentSequence;
  float returnProgress = 1;
  int _clearCnt = 0;
  bool _isClear = false;
  int MaxCnt = 7;
  int _preBallPosIdx = -1;
  Tween _rotateTween;
  float _backProgress = 0.93f;
  int _checkNextStage = 0;
  bool _isWindowOpen = false;  // of the present throw back
  // The dog stays beside the child until she has said "Good dog!", and the stage is ready to go on.
  bool _praised = false;
  bool _leaving = false;
  // The child holds her hand out low to the dog's nose while she asks it to sniff.
  bool _offering = false;
};

}  // namespace Game::Wardling::Scripts::_05_Dog
