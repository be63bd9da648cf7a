/*
 * Runs one question on two bubbles. Ask sets the pictures and lets both grow, Offer opens each to
 * touch once it is grown, and a press closes both and reports through the question's actions.
 * After a wrong press the right bubble stays closed until Retry, so the owner has to call that for
 * the quiz to go on.
 */
#include "game/common/bubble_quiz.h"

#include "game/common/game_stage.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"

namespace Game::Wardling::Scripts::Common {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kHintScale = 1.1f;

}  // namespace

Ref<UserInput> BubbleQuiz::Bubble(int idx) const { return idx == 0 ? _bubble_0 : _bubble_1; }

void BubbleQuiz::Ask(Question question, const Ref<GroupTouchGuide>& guide) {
  DropCallbacks();
  _bubble_0 = Find<UserInput>("0");
  _bubble_1 = Find<UserInput>("1");
  _question = std::move(question);
  _guide = guide;
  _guide->RemoveAllObject();
  for (const int idx : {0, 1}) {
    const auto bubble = Bubble(idx);
    bubble->Find<SpriteRenderer>("Bubble")->SetSprite(idx == _question.rightIdx ? _question.right : _question.wrong);
    // Stays closed through the delay and the growing; Offer opens it.
    bubble->SetEnabled(false);
    bubble->SetActive(true);
    bubble->onPress.Add(Then(&BubbleQuiz::OnBubblePress, idx));
    Tween::Kill(bubble);
    Tween::Scale(bubble, 1, kGrowSeconds)
        .From(0.f)
        .Delay(_question.delay)
        .Ease(Ease::OutBack)
        .OnComplete(Then(&BubbleQuiz::Offer, idx));
  }
}

void BubbleQuiz::Offer(int idx) {
  const auto bubble = Bubble(idx);
  Tween::Scale(bubble, 1.05f, 1).Linear().Yoyo();
  bubble->SetEnabled(true);
  if (idx != _question.rightIdx) return;
  _guide->AddObject(bubble->Find("Bubble"));
  _guide->scale = kHintScale;
  _guide->Play(GameStage::kNextHint);
}

void BubbleQuiz::OnBubblePress(int idx) {
  _guide->Pause();
  // Both close on the first press, so a second one cannot be counted while the first is being
  // answered.
  for (const int either : {0, 1}) Bubble(either)->SetEnabled(false);
  if (idx != _question.rightIdx) {
    // Popped before onWrong runs, so a Retry made directly from there finds only the right bubble
    // left.
    Pop(idx);
    return _question.onWrong();
  }
  UISetter::Ggulung(Bubble(idx));
  ShowEffect(_rightEffect, idx);
  Tween::Scale(Bubble(idx), 0, kGrowSeconds).Delay(0.5f).Ease(Ease::InBack);
  // 1 - idx is the other bubble, which may already be gone after an earlier wrong press.
  Pop(1 - idx);
  _question.onRight();
}

void BubbleQuiz::Retry() {
  Bubble(_question.rightIdx)->SetEnabled(true);
  _guide->Play(GameStage::kNextHint);
}

void BubbleQuiz::Pop(int idx) {
  // Without this, a bubble popped by a wrong press would show its effect again at the right one.
  if (!Bubble(idx)->IsActiveSelf()) return;
  ShowEffect(_popEffect, idx);
  Bubble(idx)->SetActive(false);
}

// The quiz may hang on a figure that is scaled or walks off, so effects go to the stage.
void BubbleQuiz::ShowEffect(const Ref<Object>& effect, int idx) {
  if (effect) InstantiateAt(effect, Bubble(idx)->Find("Bubble")->Position(), GetInParents<GameStage>());
}

void BubbleQuiz::Describe(Fields& fields) {
  fields("rightEffect", _rightEffect);
  fields("popEffect", _popEffect);
}

}  // namespace Game::Wardling::Scripts::Common
