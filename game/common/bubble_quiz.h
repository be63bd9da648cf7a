#pragma once

#include "game/common/game.h"
#include "platform/render/sprite.h"

namespace Game::Wardling::Scripts::Common {

class GroupTouchGuide;

// Two thought bubbles to choose from: its children "0" and "1", each a touch target with its picture on a child
// "Bubble". The right one bounces and shrinks away, the wrong one pops. Sounds and the figure's answer are the stage's.
class BubbleQuiz : public Component {
 public:
  struct Question {
    int rightIdx = 0;  // the bubble that is right
    Sprite right, wrong;
    Action onRight;
    Action onWrong;   // call Retry when the figure has said no
    float delay = 0;  // before the bubbles grow
  };

  // `guide` is emptied, and hints at the right bubble.
  void Ask(Question question, const Ref<GroupTouchGuide>& guide);
  void Retry();

  void Describe(Fields& fields) override;

 private:
  Ref<UserInput> Bubble(int idx) const;
  void Offer(int idx);
  void OnBubblePress(int idx);
  void Pop(int idx);
  void ShowEffect(const Ref<Object>& effect, int idx);

  Ref<Object> _rightEffect;
  Ref<Object> _popEffect;
  Ref<UserInput> _bubble_0;  // its children "0" and "1"
  Ref<UserInput> _bubble_1;
  Question _question;
  Ref<GroupTouchGuide> _guide;
};

}  // namespace Game::Wardling::Scripts::Common
