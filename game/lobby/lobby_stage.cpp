/*
 * Prepares the lobby, plays the pending celebrations one after another and then hands control to
 * the child. Init looks up the objects, keeps the buttons off and a second later starts the
 * StartStage coroutine, which picks its path from the stored progress in GameData. A show is a
 * chain of tween, sound and timer callbacks; the coroutine sets isNext to false, starts the chain
 * and sleeps until its last step calls Go. The paths end in ReadyContents, which arms the
 * entrances and turns touch on. After that _isContentChosen guards the input: once it is set,
 * requests to enable touch are ignored.
 */
#include "game/lobby/lobby_stage.h"

#include <algorithm>
#include <cctype>

#include "game/common/firebase_manager.h"
#include "game/common/game_scene.h"
#include "game/common/stage_kit.h"
#include "game/lobby/lobby_content.h"
#include "game/lobby/lobby_hero_reward_popup.h"
#include "game/lobby/lobby_scene.h"
#include "module/core/custom_ui_button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace Game::Wardling::Scripts::_00_Lobby {
namespace {

constexpr float kDim = 0.7f;
constexpr float kFade = 0.5f;
constexpr float kOutOfSight = 7.6f;

FirebaseManager& Analytics() { return FirebaseManager::Instance(); }
GameData& Data() { return GameData::Instance(); }

}  // namespace

void LobbyScene::OnBackButton() {
  FirebaseManager::Instance().Click("lobby_home");
  GameScene::OnBackButton();
  MoveScene(GameData::Home);
}

void Lobby_Stage::Init() {
  _heroRoot = Find("Hero");
  _heroInput = _heroRoot->Get<UserInput>();
  _map = Find("Map");
  _area_0 = _map->Find("Area_0");
  _area_1 = _map->Find("Area_1");
  _area_Quake = _map->Find("Area_Quake");
  _area_Fire = _map->Find("Area_Fire");
  _contents = Find("Contents")->GetAllInChildren<Lobby_Content>(Search::All);
  _smallHeroes = _heroRoot->GetAllInChildren<Skeleton>(Search::All);
  _startEffParent = Find("StarEffect");
  _startEffs = _startEffParent->GetAllInChildren<SpriteRenderer>(Search::All);
  _heroPopup = Find<GamePopup>("HeroPopup");
  _heroRewardPopup = Find<Lobby_HeroRewardPopup>("HeroRewardPopup");
  _lightBox = Find<SpriteRenderer>("LightBox");
  _bigHeroes = _lightBox->Find("Hero");

  _heroRewardPopup->closeCallback = Then([this] { EnabledTouch(true); });
  // The fields above must be filled first, because this goes through _heroInput; touch stays off
  // until ReadyContents.
  EnabledUIButtonTouch(false);

  Log::Info("GetGameCycle: {0}", Data().GetGameCycle());
  Log::Info("GetLastClearContent: {0}", EnumName(Data().GetLastClearContent()));
  Log::Info("GetContentsClearCount: {0}", Data().GetContentsClearCount());
  Log::Info("GetConetntsClearEventState: {0}", Data().GetConetntsClearEventState());
  Log::Info("GetMedalCount: {0}", Data().GetMedalCount());
  Log::Info("GetHeroCount: {0}", Data().GetHeroCount());

  InitContents();
  Play(Data().GetEventContent() == 2 ? "bgm_calamity" : "bgm_contents");
  Util::DelayCallback(1, Then([this] { StartRoutine(StartStage()); }));
}

Routine Lobby_Stage::StartStage() {
  const auto next = [this] { return isNext; };
  const auto boundary = Find<BoxCollider>("HeroBoundary");
  InputManager::Instance().SetMovableBoundary(boundary);
  _heroInput->onPress.Add(Then(&Lobby_Stage::OnPress));
  _heroInput->onRelease.Add(Then(&Lobby_Stage::OnRelease));
  _heroInput->onDrag.Add(Then(&Lobby_Stage::OnDrag));
  const Vec2 half = ResolutionManager::Instance().GameRealSize();
  boundary->SetSize({2 * half.x, half.y - 0.1f});
  // For a box centred on its offset, the lower edge stays 1.75 below the original offset on every
  // screen and only the top moves: with half.y at 5.4 the height is 5.3 and the offset rises by
  // 0.9.
  boundary->SetOffset({0, boundary->Offset().y + (half.y - 3.6f) * 0.5f});
  // True from the start, so that the last wait of the routine passes at once when no award was
  // started.
  isNext = true;
  co_await Wait::NextFrame();

  if (!Data().IsFinishTutorial(0)) {
    Analytics().Contents("tuto_lobby_view");
    Analytics().ContentsShow("tutorial");
    isShowIntro = true;
    Data().FinishTutorial(0);
    isNext = false;
    PlayIntro();
    co_await Wait::Until(next);
    co_await Wait::Seconds(0.5f);
  }

  const int clears = Data().GetContentsClearCount();
  if (_current_Area->Name() == "Area_0") {
    Analytics().ContentsTuto("tuto_village_enter");
    if (clears > 7) Analytics().ContentsTuto("tuto_village_2nd_enter");
  } else if (_current_Area->Name() == "Area_1") {
    Analytics().ContentsTuto("tuto_city_enter");
  }

  const int event = Data().GetEventContent();
  if (event == 1) {
    isNext = false;
    ReturnFromEventMap();
    co_await Wait::Until(next);
    ReadyContents();
    co_return;
  }
  if (event == 2) {
    isNext = false;
    // The value 2 becomes 1 here, so the next start of the lobby that still finds 1 takes the way
    // back from the event map above.
    Data().EventContent(1);
    After(0.1f, &Lobby_Stage::Go);
    co_await Wait::Until(next);
    // Done in the callback because ReadyContents switches the hero input on half a second later,
    // just before calling it; the entrances can be picked, but the heroes do not take touches.
    ReadyContents(Then([this] { _heroInput->TouchCollider()->SetEnabled(false); }));
    co_return;
  }
  if (Data().GetConetntsClearEventState() == 0 && Data().preScene != GameData::Reward) {
    isNext = false;
    DescendHeroes();
    co_await Wait::Until(next);
  }

  // What the last clear has earned, read afresh.
  const int medals = Data().GetMedalCount();
  // Position in the block of four: 6 clears give 2, a hero or a medal; 8 give 0, a medal and the
  // event map; 1 and 3 only get the star.
  const int block = Data().GetContentsClearCount() % kBlock;
  if (medals >= kMedalCount) {
    if (Data().GetConetntsClearEventState() == 1) {
      isNext = false;
      PlayLastClearStar();
      After(1, [this, block] {
        if (block != 0) return Go();
        Data().ConetntsClearEventState(0);
        MoveEventMap(Then(&Lobby_Stage::Go));
      });
      co_await Wait::Until(next);
    }
    Data().ConetntsClearEventState(0);
    ReadyContents();
    co_return;
  }
  if (Data().GetConetntsClearEventState() == 1) {
    isNext = false;
    PlayStarEffect(Then([this, block] {
      // State 1 means the star is due, 2 that the award is due, 0 that nothing is. In position 1
      // or 3 the round ends here; a start that finds 2 skips the star and goes straight to the
      // award.
      Data().ConetntsClearEventState(block == 1 || block == 3 ? 0 : 2);
      Go();
    }));
    co_await Wait::Until(next);
  }
  if (Data().GetConetntsClearEventState() != 2) {
    ReadyContents();
    co_return;
  }
  if (block == 2) {
    isNext = false;
    if (Data().GetHeroCount() < 2) {
      SetButtonCanvasOrder(_medalButton, 200);
      PlayGetHeroEffect(Then(&Lobby_Stage::Go));
    } else {
      SetButtonCanvasOrder(_heroButton, 200);
      PlayGetMedalEffect(false, Then(&Lobby_Stage::Go));
    }
  } else if (block == 0) {
    isNext = false;
    SetButtonCanvasOrder(_heroButton, 200);
    PlayGetMedalEffect(true, Then(&Lobby_Stage::Go));
  }
  co_await Wait::Until(next);
  ReadyContents();
}

void Lobby_Stage::PlayIntro() {
  _lightBox->Get<SortingGroup>()->SetOrder(310);
  DimTheMap();
  _bigHeroes->SetActive(true);
  Play("con_hero_in");
  for (const auto& big : _bigHeroes->GetAllInChildren<Skeleton>()) {
    Tween::LocalMove(big, big->Get<InOutObject>()->destPos, 1).Ease(Ease::InCubic).OnComplete(Then([this, big] {
      big->Loop("intro_01");
      // The figures arrive together, so only Mabu's arrival starts the talk; otherwise it would
      // start once for each figure.
      if (big->Name() == "Mabu") After(0.5f, &Lobby_Stage::TalkIntro);
    }));
  }
}

// One hero speaks with intro_02 while the others stay in intro_01: Ruwa for the first line, Mabu
// for the second, with half a second between.
void Lobby_Stage::TalkIntro() {
  _bigHeroes->Find<Skeleton>("Ruwa")->Loop("intro_02");
  Play("narr_safe_01", Then([this] {
         for (const auto& big : BigHeroes()) big->Loop("intro_01");
         After(0.5f, [this] {
           _bigHeroes->Find<Skeleton>("Mabu")->Loop("intro_02");
           Play("narr_safe_02", Then(&Lobby_Stage::EndIntro));
         });
       }));
}

// The fade and the flight run side by side; Go waits only for the flight, which takes 1 second
// against the fade's 0.5.
void Lobby_Stage::EndIntro() {
  LightTheMap();
  LiftBigHeroes(Then(&Lobby_Stage::Go));
}

void Lobby_Stage::LiftBigHeroes(Action gone) {
  Play("con_hero_out");
  for (const auto& big : BigHeroes()) big->Loop("up");
  // Out of sight on a tall screen too: their feet would still hang from its top edge.
  Tween::LocalMoveY(_bigHeroes, kOutOfSight, 1).Ease(Ease::InBack).OnComplete(Then([this, gone] {
    _bigHeroes->SetActive(false);
    gone();
  }));
}

void Lobby_Stage::ReturnFromEventMap() {
  Data().EventContent(0);
  AllResetContentState();
  if (Data().GetLastClearContent() == EContentsType::Fire) {
    for (const auto& content : _contents) content->CharacterHide();
    // GameCycleEnd comes before PlaceEntrances, which lays the entrances out by the game cycle.
    Data().GameCycleEnd();
    Log::Info("=========================");
    PlaceEntrances();
  }
  if (Data().GetMedalCount() == kMedalCount) ShiftEntrancesForFullWall();
  Cheer("calamity");
  After(2.5f, &Lobby_Stage::WalkBackFromEventMap);
}

void Lobby_Stage::WalkBackFromEventMap() {
  SlideMapOn(Then([this] {
    if (_current_Area->Name() == "Area_Fire") Analytics().ContentsTuto("tuto_village_2nd_enter");
    if (_current_Area->Name() == "Area_Quake") Analytics().ContentsTuto("tuto_city_enter");
    FlyInTo({}, Then(&Lobby_Stage::GreetBack));
  }));
}

void Lobby_Stage::GreetBack() {
  for (const auto& hero : ActiveHeroes()) {
    if (hero->Name() != "Mabu") {
      hero->Loop("idle_01");
      continue;
    }
    hero->SetTurn(0);
    Speak(hero, "narr_safe_02", "talk_01", "idle_01", Then([this] {
            if (Data().GetMedalCount() < kMedalCount) {
              _gauge->In(kBlock);
            } else {
              Play("gauge_in");
            }
            After(0.1f, &Lobby_Stage::Go);
          }));
  }
}

void Lobby_Stage::DescendHeroes() {
  for (const auto& hero : ActiveHeroes()) hero->Loop("down");
  Play("con_hero_in");
  Tween::LocalMoveY(_heroRoot, 0, 0.8f).Ease(Ease::InQuad).OnComplete(Then(&Lobby_Stage::Land));
}

// Mabu alone speaks, and the end of the line calls Go. StartStage waits for that, so Mabu has to
// be among the active heroes or the routine would never go on. GreetBack works the same way.
void Lobby_Stage::Land() {
  for (const auto& hero : ActiveHeroes()) {
    if (hero->Name() != "Mabu") {
      hero->Loop("idle_01");
      continue;
    }
    Speak(hero, isShowIntro ? "con_mabu_in_02" : "narr_safe_02", "talk_01", "idle_01", Then(&Lobby_Stage::Go));
  }
}

void Lobby_Stage::PlayLastClearStar() {
  const Ref<Lobby_Content> cleared = ContentOf(Data().GetLastClearContent());
  // ContentOf gives null when no entrance in _contents has this type; then there is no star, and
  // the routine goes on by its own timer.
  if (!cleared) return;
  Play("con_clear_star");
  Spawn(2, cleared->Position());
  Data().ContentsState(cleared->contentType, GameData::kCelebrated);
  cleared->Set();
}

void Lobby_Stage::ReadyContents(Action callback) {
  const int heroes = Data().GetHeroCount();
  if (const auto box = _heroInput->Get<BoxCollider>(); box && heroes > 0) {
    // One hero gets a narrow touch box, two or more the wide one; with none the size stays. The
    // collider data is refreshed after the change.
    box->SetSize({heroes == 1 ? 1.8900001f : 2.58f, box->Size().y});
  }
  _heroInput->RefreshColliderData();
  for (size_t idx = 0; idx < _smallHeroes.size() && idx < _smallHeroLocalPosX.size(); ++idx) {
    _smallHeroLocalPosX[idx] = _smallHeroes[idx]->LocalPosition().x;
  }
  // A copy, so the event entrance can be armed with the others without being added to _contents.
  std::vector<Ref<Lobby_Content>> armed = _contents;
  if (_eventContent) armed.push_back(_eventContent);
  for (const auto& content : armed) {
    content->Ready();
    // Assigned, not added, so that a second ReadyContents after ComeBackFrom leaves one handler
    // per entrance.
    content->pressCallback = Then(&Lobby_Stage::OnContentsPress);
  }
  After(0.5f, [this, callback] {
    EnabledUIButtonTouch(true);
    if (callback) callback();
  });
}

void Lobby_Stage::EnabledUIButtonTouch(bool enabled) {
  // Once a chapter has been chosen, nothing else is offered again.
  if (enabled && _isContentChosen) return;
  for (const auto& button : {_medalButton, _heroButton}) {
    if (const auto image = button->TryFind("Image")) image->Get<Image>()->SetTouchable(enabled);
  }
  _heroInput->SetEnabled(enabled);
}

void Lobby_Stage::EnabledTouch(bool enabled) {
  if (enabled && _isContentChosen) return;
  EnabledUIButtonTouch(enabled);
  for (const auto& content : _contents) content->EnableInput(enabled);
  if (_eventContent) _eventContent->EnableInput(enabled);
}

void Lobby_Stage::AllResetContentState() {
  // The loop includes None and relies on it being the last value of the enum, with no gaps before
  // it.
  for (int type = 0; type <= static_cast<int>(EContentsType::None); ++type) {
    GameData::Instance().ContentsState(static_cast<EContentsType>(type), GameData::kNotCleared);
  }
}

void Lobby_Stage::OnEnable() {
  GameStage::OnEnable();
  if (_heroButton) _heroButton->onComplete.Add(Then(&Lobby_Stage::OnHeroButton));
  if (_medalButton) _medalButton->onComplete.Add(Then(&Lobby_Stage::OnMedalButton));
}

void Lobby_Stage::OnHeroButton() {
  if (_isContentChosen) return;
  Analytics().Click("lobby_hero");
  // The closeCallback set in Init switches touch on again when the popup closes.
  EnabledTouch(false);
  _heroRewardPopup->Show(Then([] {}));
}

void Lobby_Stage::OnMedalButton() {
  if (_isContentChosen) return;
  Analytics().Click("lobby_reward");
  EnabledTouch(false);
  // Keeps a late EnabledTouch(true) from taking effect while the medal room is loading.
  _isContentChosen = true;
  Data().currentGameScene->MoveScene(GameData::Reward, ScreenEffectType::LoadingAnimation);
}

void Lobby_Stage::OnDisable() {
  // OnEnable adds the handlers each time, so without this a second enable would make one tap count
  // twice.
  if (_heroButton) _heroButton->onComplete.Clear();
  if (_medalButton) _medalButton->onComplete.Clear();
  GameStage::OnDisable();
}

std::string Lobby_Stage::Lower(std::string_view name) {
  std::string lower(name);
  // tolower is undefined for negative values other than EOF, hence the unsigned char.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

Ref<Lobby_Content> Lobby_Stage::ContentOf(EContentsType type) const {
  const auto found =
      std::ranges::find_if(_contents, [type](const auto& content) { return content->contentType == type; });
  return found == _contents.end() ? nullptr : *found;
}

std::vector<Ref<Skeleton>> Lobby_Stage::ActiveHeroes() const {
  std::vector<Ref<Skeleton>> heroes;
  for (const auto& hero : _smallHeroes) {
    if (hero->IsActiveSelf()) heroes.push_back(hero);
  }
  return heroes;
}

void Lobby_Stage::Cheer(std::string_view soundPrefix) {
  for (const auto& hero : ActiveHeroes()) {
    SetTrail(hero, Trail::kNone);
    hero->Loop("touch_01");
    Play(Format("{0}_{1}_joy", soundPrefix, Lower(hero->Name())));
  }
}

void Lobby_Stage::SlideMapOn(Action stopped) {
  for (const auto& hero : ActiveHeroes()) hero->Loop("idle_01");
  _heroRoot->SetParent(_map);
  // The target is absolute, -19.2 in the map's parent, so a second slide from there would not move
  // it. The group is a child of the map until FlyInTo takes it off.
  Tween::LocalMoveX(_map, -kAreaWidth, 2).OnComplete(stopped);
}

void Lobby_Stage::FlyInTo(Vec3 at, Action landed) {
  // Back under the stage before the move, as the target is meant in the stage's space and not in
  // the shifted map's.
  _heroRoot->SetParent(this);
  for (const auto& hero : ActiveHeroes()) {
    hero->SetTurn(180);
    hero->Loop("side");
    SetTrail(hero, Trail::kSparkle);
  }
  Play("con_hero_in");
  Tween::LocalMove(_heroRoot, at, 2).OnComplete(landed);
}

void Lobby_Stage::SetTrail(const Ref<Skeleton>& hero, Trail trail) {
  // Both trails are set on each call, so changing from one to the other never leaves two on, and
  // kNone turns both off.
  hero->Find("04_mini_tail")->SetActive(trail == Trail::kSparkle);
  hero->Find("18_mini_tail")->SetActive(trail == Trail::kGlitter);
}

void Lobby_Stage::DimTheMap() { Tween::Fade(_lightBox, kDim, kFade).From(0.f); }

Tween Lobby_Stage::LightTheMap() { return Tween::Fade(_lightBox, 0, kFade); }

Ref<Skeleton> Lobby_Stage::SmallHero(std::string_view name) const { return _heroRoot->Find<Skeleton>(name); }

void Lobby_Stage::SetButtonCanvasOrder(const Ref<CustomUIButton>& button, int order) {
  if (const auto canvas = button->Parent()->Get<Canvas>()) canvas->SetOrder(order);
}

void Lobby_Stage::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("rewardAtlas", _rewardAtlas);
  fields("heroButton", _heroButton);
  fields("medalButton", _medalButton);
  fields("quakeContent", _quakeContent);
  fields("fireContent", _fireContent);
}

}  // namespace Game::Wardling::Scripts::_00_Lobby
