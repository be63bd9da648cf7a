/*
 * Runs the ending as a chain in which each step starts the next from a callback: thanks,
 * rejoicing, then, if the script has a lesson, the small hero's exit, the big hero's entrance, the
 * poster and the spoken lesson. `Thank` must come first, since it stores the script and the small
 * hero that later steps read. `FlyOff` looks up the lesson's objects, so an ending without a
 * lesson does not need them.
 */
#include "game/common/ending_stage.h"

#include "game/common/in_out_object.h"

namespace Game::Wardling::Scripts::Common {
namespace {

constexpr float kPosterTilt = -20;
constexpr Vec3 kFlownOff{8, 5.24f};

}  // namespace

// {0} is the script's voice prefix and {1} the child, so for tom "{0}_{1}_joy" becomes the prefix
// followed by "_tom_joy". A pattern without {1} names a line that is the same for both children.
void EndingStage::PlayVoice(std::string_view pattern, Action onEnded) const {
  Play(Format(pattern, _script.voicePrefix, _charName), std::move(onEnded));
}

void EndingStage::Thank(const Script& script) {
  _script = script;
  _small = LeadHero(script.chapter);
  _character->Loop(script.talk);
  PlayVoice("{0}_{1}_thanks", Then(&EndingStage::Rejoice));
}

// The cheers with words are heard one after another, those without over them; the stage goes on once the last line
// has ended.
void EndingStage::Rejoice() {
  for (const std::string_view pattern : {"{0}_{1}_joy", "{0}_mabu_joy", "{0}_ruwa_joy"}) PlayVoice(pattern);
  PlayVoice("{0}_particle");
  Spawn(0);
  LoopHeroes("common_op_ed/happy");
  _character->Loop(_script.happy);
  // The lesson's text alone decides the branch: empty leads to the clear, anything else to the
  // poster scene.
  const Action next = _script.lesson.empty() ? Later(1, &GameStage::Clear) : Then(&EndingStage::FlyOff);
  After(2, [this, next] { WhenQuiet(next); });
}

void EndingStage::FlyOff() {
  _lightBox = Find<SpriteRenderer>("LigthBox");
  _big = _lightBox->Find<Skeleton>("Big");
  _poster = Find<SpriteRenderer>("Poster");
  _posterX = _poster->Find<SpriteRenderer>("X");
  // A poster may draw the child who plays: its picture then holds one object for each child.
  if (_poster->TryFind(ForChild("Picture/{0}"))) ShowChild<SpriteRenderer>("Poster/Picture/{0}");
  Tween::Fade(_lightBox, 0.7f, 0.5f).From(0.f);
  // The negative x scale mirrors the hero, so it flies off facing the other way.
  _small->SetScale({-1, 1});
  _small->Loop("common_op_ed/fly_up");
  Tween::LocalMove(_small, kFlownOff, 0.5f).Ease(Ease::InBack).OnComplete(Then(&EndingStage::BringBigHero));
}

void EndingStage::BringBigHero() {
  After(0.2f, [this] { PlayVoice("{0}_mabu_in"); });
  Tween::LocalMove(_big, _big->Get<InOutObject>()->destPos, 1)
      .Ease(Ease::InCubic)
      .OnComplete(Then(&EndingStage::ShowPoster));
}

void EndingStage::ShowPoster() {
  _big->Loop("common_op_ed/idle");
  Play("x_sign");
  Test(0.2f, Then(&EndingStage::Teach));
}

// It straightens as it opens, and stays upright through the overshoot.
void EndingStage::Test(float delay, Action cb) {
  // The tilt follows the width: at scale 0 it is -20, at 0.5 it is -10, at 1 it is 0. `OutBack`
  // runs past 1, and without the clamp a scale of 1.1 would tip the poster to +2.
  const Action straighten = Then([this] { _poster->SetRotation(kPosterTilt * (1 - Clamp01(_poster->Scale().x))); });
  _poster->SetScale({0, 1});
  Tween::ScaleX(_poster, 1, 0.5f)
      .Ease(Ease::OutBack)
      .Delay(delay)
      .OnStart(straighten)
      .OnUpdate(straighten)
      .OnComplete(std::move(cb));
}

void EndingStage::Teach() {
  After(1, &EndingStage::StartScaleLoop);
  Speak(_big, _script.lesson, "common_op_ed/talk", "common_op_ed/idle", Then(&EndingStage::EndLesson));
}

void EndingStage::StartScaleLoop() {
  Play("x_effect");
  Tween::Sequence(this)
      .Append(Tween::Fade(_poster->Find<SpriteRenderer>("X_1"), 1, 0.2f).Linear().Yoyo(4))
      .Wait(0.5f)
      .OnComplete(Then([this] {
        // The flag is read only here, so a round that has begun still plays to its end after
        // `EndLesson`.
        if (!_scalseLoopStop) StartScaleLoop();
      }));
}

void EndingStage::EndLesson() {
  _scalseLoopStop = true;
  Tween::Complete(_posterX);
  ClearAfter(1);
}

}  // namespace Game::Wardling::Scripts::Common
