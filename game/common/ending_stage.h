#pragma once

#include <string_view>

#include "game/common/story_stage.h"

namespace Game::Wardling::Scripts::Common {

// The beats of a chapter's ending: thanks, rejoicing and the lesson. A subclass finds the heroes and the child, and
// calls Thank.
class EndingStage : public StoryStage {
 protected:
  // The texts must outlive the stage.
  struct Script {
    EContentsType chapter;
    std::string_view voicePrefix;
    std::string_view talk, happy;  // the child's animations
    std::string_view lesson;       // without one, the stage ends after the rejoicing
  };

  // Runs on to the stage's clear.
  void Thank(const Script& script);
  virtual void Rejoice();

 private:
  void PlayVoice(std::string_view pattern, Action onEnded = {}) const;
  void FlyOff();
  void BringBigHero();
  void ShowPoster();
  void Test(float delay, Action cb);  // the poster swings in
  void Teach();
  void StartScaleLoop();  // the X blinks
  void EndLesson();

  Script _script{};
  Ref<SpriteRenderer> _lightBox;
  Ref<Skeleton> _small;
  Ref<Skeleton> _big;
  Ref<SpriteRenderer> _poster;
  Ref<SpriteRenderer> _posterX;
  bool _scalseLoopStop = false;
};

}  // namespace Game::Wardling::Scripts::Common
