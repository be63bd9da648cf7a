#pragma once

#include <string_view>
#include <vector>

#include "game/common/game.h"
#include "game/common/game_stage.h"
#include "module/sound/sound_source_data.h"
#include "platform/render/atlas.h"

namespace platform {
class Label;
}

namespace Game::Wardling::Scripts::Common {

// The base of the lobby, the reward scene and the chapters: it plays its stages in order, answers the back button and
// makes every move to another scene.
class GameScene : public Component {
 public:
  Ref<CustomUIButton> backButton;
  Ref<CustomUIButton> skipButton;  // for debugging; hidden at creation, like the speed button
  Sound::SoundSourceData soundSourceData;
  Atlas atlas;
  Ref<Object> sceneRoot;               // everything that plays
  std::vector<Ref<GameStage>> stages;  // unless given, those under the root, in their order
  int currentStage = 0;
  bool isBackButton = false;
  float originalOrthoSize = 0;
  Ref<CustomUIButton> speedButton;
  Ref<Label> spppdText;

  // Stops everything. An override then moves somewhere.
  virtual void OnBackButton();
  virtual void OnSkipButton();
  void OnSpeedButton();
  // `None` is a fade on the way home and the progress view otherwise. Only the first move counts.
  virtual void MoveScene(std::string_view sceneName, ScreenEffectType type = ScreenEffectType::None);
  // The part of a move that ends this scene's play: nothing in it sounds, waits or steps afterwards.
  void Leave();
  bool IsLeaving() const { return _isLeaving; }

  // Drops every callback, timer, tween and routine of everything under the root.
  void ClearAllActionsInGame();
  // Notes where the gauges rest, for the skip button.
  Routine AfterOneFrame();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { UnwireButtons(); }
  void OnFirstFrame() override;

  void StartStage(int stage);
  virtual void OnStageStarted(int /*stage*/) {}
  virtual void OnLastStageCleared();  // goes home

 private:
  void OnStageCleared();
  void StartNextStage();
  void StopPlay();
  void EmptyTouchGuides();
  void UnwireButtons();

  float _gaugePosX = 0;
  float _gaugePosY = 0;
  bool _isLeaving = false;
};

}  // namespace Game::Wardling::Scripts::Common
