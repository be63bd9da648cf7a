/*
 * Plays a scene's stages one after another and carries out the move to the next scene. Creation
 * registers the scene in GameData and hides the stages, and the first frame begins one. Each stage
 * reports back through the action given to Begin, which leads through an ad fade to the next
 * stage, or after the last one to MoveScene. The back button and a move both stop play through
 * StopPlay, but only a move raises the leaving flag. The end of a move runs in the new scene, so
 * it works from GameData and copied values instead of this object.
 */
#include "game/common/game_scene.h"

#include "game/common/firebase_manager.h"
#include "game/common/game_data.h"
#include "game/common/load_bundle_editor_only.h"
#include "game/common/ui_gauge.h"
#include "game/common/util.h"
#include "module/core/custom_ui_button.h"
#include "module/screen_effect/fade.h"
#include "module/screen_effect/loading_progress.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "module/services/admob_controller.h"
#include "module/sound/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace Game::Wardling::Scripts::Common {
namespace {

using Tarvo::Module::ScreenEffect::ScreenEffectManager;
using Tarvo::Module::Services::AdmobController;

constexpr std::string_view kVerticalGauge = "VerticalGauge";

struct LoadingLook {
  Color color;
  std::string_view pattern, heroes, gaugeBack, gaugeStick;
};

// Color channels run from 0 to 1, so byte values are divided by 255: 96 becomes about 0.376.
constexpr LoadingLook kLookToLobby{{96 / 255.f, 250 / 255.f, 203 / 255.f, 1},
                                   "Wardling/Loading/loading_pattern_focus",
                                   "Wardling/Loading/loading_progress_heroes_2",
                                   "Wardling/Loading/loading_progress_gauge_back_2",
                                   "Wardling/Loading/loading_progress_gauge_stick_2"};
constexpr LoadingLook kLookElsewhere{{0, 174 / 255.f, 1, 1},
                                     "Wardling/Loading/loading_pattern_progress",
                                     "Wardling/Loading/loading_progress_heroes",
                                     "Wardling/Loading/loading_progress_gauge_back",
                                     "Wardling/Loading/loading_progress_gauge_stick"};

// Relies on the view having children named "Pattern" and "Image", and its slider having
// "Background" and "Fill Area/Fill", because the found images are used directly.
void DressProgressView(const LoadingLook& look) {
  const auto view = ScreenEffectManager::Instance().LoadingProgress();
  view->Get<Image>()->SetColor(look.color);
  view->Find<Image>("Pattern")->SetSprite(Sprite::Named(look.pattern));
  view->Find<Image>("Image")->SetSprite(Sprite::Named(look.heroes));
  view->slider->Find<Image>("Background")->SetSprite(Sprite::Named(look.gaugeBack));
  view->slider->Find<Image>("Fill Area/Fill")->SetSprite(Sprite::Named(look.gaugeStick));
}

// Works from the top down: the object's own callbacks, then those of its components, then the same
// for each child.
void DropCallbacksUnder(Object& object) {
  object.DropCallbacks();
  for (const auto& component : object.OwnedComponents()) component->DropCallbacks();
  for (const auto& child : object.OwnedChildren()) DropCallbacksUnder(*child);
}

// What is drawn goes on moving until the scene is covered.
void HaltUnder(const Object& object) {
  for (const auto& component : object.OwnedComponents()) {
    if (!dynamic_cast<Renderer*>(component.get())) component->Halt();
  }
  for (const auto& child : object.OwnedChildren()) HaltUnder(*child);
}

// The result can be null, so callers test it before use.
Ref<Object> FindCurtain() { return ScreenEffectManager::Instance().TryFind("Canvas/Fade"); }

// Runs in the new scene, which the back key may be leaving already.
void EndMove(std::string_view sceneName, ScreenEffectType effect) {
  // The new scene's OnCreate has put itself in GameData by now. If it is already on its way out,
  // starting the play time and the banner here would undo what its own move has just stopped.
  if (const auto scene = GameData::Instance().currentGameScene; scene && scene->IsLeaving()) return;
  FirebaseManager::Instance().ContentsPlayTimeStart();
  // MoveScene has replaced None before this value is captured, so the effect is the one really
  // shown. After a plain fade the curtain is left alone.
  const bool hadView = effect == ScreenEffectType::LoadingProgress || effect == ScreenEffectType::LoadingAnimation;
  if (const auto curtain = FindCurtain(); curtain && hadView) curtain->Destroy();
  if (sceneName != GameData::Lobby) AdmobController::ShowBannerAds();
}

}  // namespace

void GameScene::OnCreate() {
  currentStage = 0;
  GameData::Instance().currentGameScene = this;
  if (stages.empty() && sceneRoot) stages = sceneRoot->GetAllInChildren<GameStage>(Search::All);
  // All start hidden; Begin activates the one whose turn it is.
  for (const auto& stage : stages) stage->SetActive(false);
  Add<LoadBundleEditorOnly>();
  if (soundSourceData) SoundManager::Instance().InitSoundSourceData(soundSourceData);
  if (const auto camera = Camera::Main()) originalOrthoSize = camera->OrthographicSize();
  // The exchange hides the button and also empties the member, so the later null tests in OnEnable
  // and UnwireButtons pass over it. The skip button goes the same way.
  UISetter::SetActive(std::exchange(speedButton, nullptr), false);
  UISetter::SetActive(std::exchange(skipButton, nullptr), false);

  const std::string& name = Scenes::ActiveName();
  // The lobby reports a fixed name and the reward scene reports nothing; other scenes report their
  // content name followed by "_start".
  if (name == GameData::Lobby) {
    FirebaseManager::Instance().Contents("lobby");
  } else if (name != GameData::Reward) {
    FirebaseManager::Instance().Contents(Format("{0}_start", GameData::FirebaseContentName(name)));
  }
}

// Pairs with UnwireButtons, which OnDisable calls. Without that clearing, enabling the scene again
// would add a second handler and one press would act twice.
void GameScene::OnEnable() {
  if (backButton) backButton->onComplete.Add(Then(&GameScene::OnBackButton));
  if (skipButton) skipButton->onComplete.Add(Then(&GameScene::OnSkipButton));
  if (speedButton) speedButton->onComplete.Add(Then(&GameScene::OnSpeedButton));
}

void GameScene::UnwireButtons() {
  // Clear empties the whole list, including handlers that others have added to these buttons.
  for (const auto& button : {backButton, skipButton, speedButton}) {
    if (button) button->onComplete.Clear();
  }
}

void GameScene::OnFirstFrame() {
  GameData::Instance().GameEnter();
  // A scene without stages is valid and simply starts none.
  if (!stages.empty()) StartStage(currentStage);
}

void GameScene::StartStage(int stage) {
  // Set before Begin, because a stage that clears itself during Init comes straight back to
  // OnStageCleared, which reads this index. The index must lie within the list.
  currentStage = stage;
  stages[stage]->Begin(Then(&GameScene::OnStageCleared));
  OnStageStarted(stage);
}

void GameScene::OnStageCleared() {
  stages[currentStage]->clearStage = nullptr;
  // Begin has made sure the guide exists. Emptying it keeps hints from pointing at the finished
  // stage during the fade.
  stages[currentStage]->Get<GroupTouchGuide>()->RemoveAllObject();
  // With three stages, clearing index 2 gives 3 >= 3 and ends the run. The signed size matches the
  // int index.
  if (currentStage + 1 >= std::ssize(stages)) return OnLastStageCleared();
  Log::Info("전면광고");
  // The finished stage stays visible until StartNextStage runs, since only that calls End.
  UISetter::FadeInWithWhiteShowInterstitialAds({}, Then(&GameScene::StartNextStage));
}

// What the finished stage still had pending must not sound or act in the next one.
void GameScene::StartNextStage() {
  // The index still names the finished stage here; StartStage moves it on.
  stages[currentStage]->End();
  DropCallbacksUnder(stages[currentStage]->GetObject());
  StartStage(currentStage + 1);
}

void GameScene::OnLastStageCleared() { MoveScene(GameData::Home); }

void GameScene::OnBackButton() {
  // This leaves the leaving flag down, so a MoveScene called afterwards by an override still
  // passes its guard.
  StopPlay();
  isBackButton = true;
}

// Tweens end by their owners, not all at once: those that take down the view which brought this scene have to go on.
void GameScene::StopPlay() {
  // A back press followed by a move comes through here twice, so each step has to bear repeating.
  SoundManager::Instance().StopAll();
  SoundManager::Instance().Extension().StopAllEffectLoopWithInterval();
  EmptyTouchGuides();
  Util::Instance().CancelTimers();
  DropCallbacks();
  // The curtain is looked up through ScreenEffectManager, not under the root, so it needs a sweep
  // of its own.
  if (const auto curtain = FindCurtain()) DropCallbacksUnder(*curtain);
  // The steps below dereference the root.
  if (!sceneRoot) return;
  ClearAllActionsInGame();
  HaltUnder(*sceneRoot);
}

void GameScene::EmptyTouchGuides() {
  // Goes through all the stages, not just the current one.
  for (const auto& stage : stages) {
    for (const auto& guide : stage->GetAllInChildren<GroupTouchGuide>()) {
      guide->Pause();
      guide->RemoveAllObject();
    }
  }
}

// The root must be set before this is called.
void GameScene::ClearAllActionsInGame() { DropCallbacksUnder(*sceneRoot); }

void GameScene::Leave() {
  // Raised first, so that a MoveScene reached while things are being stopped returns at once.
  _isLeaving = true;
  StopPlay();
  UnwireButtons();
}

void GameScene::MoveScene(std::string_view sceneName, ScreenEffectType type) {
  // A move to the scene already active is ignored too, before anything has been stopped.
  if (_isLeaving || sceneName == Scenes::ActiveName()) return;
  FirebaseManager::Instance().ContentsPlayTimeEnd();
  FirebaseManager::Instance().DestroyAppPauseManager();
  Leave();

  const bool toHome = sceneName == GameData::Home;
  const bool toLobby = sceneName == GameData::Lobby;
  // Read before the move starts, while the active name is still that of the scene being left.
  GameData::Instance().preScene = Scenes::ActiveName();
  GameData::Instance().isFromHomeScene = toHome;
  // An explicit type is kept. Left at None, a move to the lobby becomes LoadingProgress and one to
  // the home scene becomes Fade.
  if (type == ScreenEffectType::None) type = toHome ? ScreenEffectType::Fade : ScreenEffectType::LoadingProgress;
  if (toHome || toLobby) AdmobController::HideBannerAds();

  // Made after Leave, because Leave drops this component's callbacks and would take an earlier one
  // with them.
  const Action hideRoot = Then([this] { UISetter::SetActive(sceneRoot, false); });
  // The way home shows no interstitial and passes no end action, so EndMove does not run after it.
  if (toHome) return UISetter::OnMoveToScene(sceneName, type, hideRoot, {});

  // A white fade that was cut short would lie over the loading view.
  if (type != ScreenEffectType::Fade && FindCurtain()) ScreenEffectManager::Instance().Fade()->SetAlpha(0);
  if (type == ScreenEffectType::LoadingProgress) DressProgressView(toLobby ? kLookToLobby : kLookElsewhere);
  // The view may point at text that is gone when the actions below run, so they capture an owned
  // copy.
  const std::string target(sceneName);
  // Bound to Util instead of this scene, because it has to run after this scene has been replaced.
  const Action end = Util::Instance().Then([target, type] { EndMove(target, type); });
  UISetter::ShowInterstitialAds(type, Then([=] { UISetter::OnMoveToScene(target, type, hideRoot, end); }));
}

void GameScene::OnSpeedButton() {
  constexpr float kFast = 3;
  constexpr float kSlow = 0.5f;
  float& speed = GameData::Instance().testGameSpeed;
  // Cycles 1, 3, 0.5 and back to 1. Comparing floats exactly works because the values tested are
  // the very ones assigned. A speed outside the cycle is left as it is.
  if (speed == 1) {
    speed = kFast;
  } else if (speed == kFast) {
    speed = kSlow;
  } else if (speed == kSlow) {
    speed = 1;
  }
  if (spppdText) spppdText->SetText(Format("{0}X", speed));
  Time::SetScale(speed);
}

void GameScene::OnSkipButton() {
  auto& sounds = SoundManager::Instance();
  sounds.StopAllNarr();
  sounds.StopAllEffect();
  sounds.StopAllUI();
  StopRoutines();
  EmptyTouchGuides();
  Util::Instance().CancelTimers();
  ClearAllActionsInGame();
  // A dropped tween can leave a gauge halfway along its slide, so the noted coordinate is put
  // back: x for the vertical gauge, y for the others. With a noted y of 4, a gauge at (2, 1)
  // returns to (2, 4).
  for (const auto& gauge : sceneRoot->GetAllInChildren<UIGauge>()) {
    const Vec3 at = gauge->LocalPosition();
    gauge->SetLocalPosition(gauge->Name() == kVerticalGauge ? Vec3{_gaugePosX, at.y} : Vec3{at.x, _gaugePosY});
  }
  // Comes last, since it starts the passage to the next stage, which the clearing above would
  // otherwise cancel.
  stages[currentStage]->Clear();
}

Routine GameScene::AfterOneFrame() {
  // Waits five frames before reading the positions. Until then both notes are 0. If several gauges
  // share a direction, the last one found sets the value.
  for (int frame = 0; frame < 5; ++frame) co_await Wait::NextFrame();
  for (const auto& gauge : sceneRoot->GetAllInChildren<UIGauge>()) {
    if (gauge->Name() == kVerticalGauge) {
      _gaugePosX = gauge->LocalPosition().x;
    } else {
      _gaugePosY = gauge->LocalPosition().y;
    }
  }
}

void GameScene::Describe(Fields& fields) {
  fields("soundSourceData", soundSourceData);
  fields("sceneRoot", sceneRoot);
  // A list given here takes precedence, as OnCreate searches the root only when it is empty.
  fields("stages", stages);
  fields("atlas", atlas);
  fields("backButton", backButton);
  fields("skipButton", skipButton);
  fields("speedButton", speedButton);
  fields("spppdText", spppdText);
}

}  // namespace Game::Wardling::Scripts::Common
