// A tapped entrance: the heroes fly to it, and after their two lines the chapter opens.
#include "game/common/firebase_manager.h"
#include "game/common/game_scene.h"
#include "game/common/particle_trail_scaler.h"
#include "game/common/stage_kit.h"
#include "game/lobby/lobby_content.h"
#include "game/lobby/lobby_stage.h"

namespace Game::Wardling::Scripts::_00_Lobby {

void Lobby_Stage::OnContentsPress(Ref<Lobby_Content> content) {
  if (_isContentChosen) return;
  Play("con_select");
  // Mabu's second line follows the first; the chapter opens once both are heard and the heroes have arrived.
  Play("narr_fire_16", Then([this, content] {
         MeveContentsScene(content);
         Play("narr_fire_17", Then(&Lobby_Stage::MeveContentsScene, content));
       }));
  EnabledTouch(false);
  // While this is set, EnabledTouch(true) returns at once, so the touch switched off above stays
  // off until ComeBackFrom clears it.
  _isContentChosen = true;
  for (const auto& other : _contents) {
    if (other != content) other->BubbleHide();
  }
  const bool isRight = _heroRoot->Position().x < content->Position().x;
  for (const auto& hero : ActiveHeroes()) hero->SetTurn(isRight ? 180 : 0);
  // A tween still running on the bubble would work against the new one, whose end starts the
  // flight.
  Tween::Kill(content->Bubble());
  UISetter::Ggulung(content->Bubble()).OnComplete(Then(&Lobby_Stage::WalkToContent, content));
}

void Lobby_Stage::WalkToContent(Ref<Lobby_Content> content) {
  const auto trails = _heroRoot->GetAllInChildren<ParticleTrailScaler>(Search::All);
  for (const auto& hero : ActiveHeroes()) {
    hero->Loop("down");
    // The spacing shrinks to 0.8 while the root also shrinks from 1 to 0.8, so a hero 1 unit from
    // the middle ends up 0.64 away.
    Tween::LocalMoveX(hero, hero->LocalPosition().x * 0.8f, 0.8f).Delay(0.2f);
  }
  Play("con_hero_in");
  Tween::Move(_heroRoot, content->heroDest->Position() - Vec3{0, 1.3f, 0}, 1).Ease(Ease::InQuad);
  Tween::Scale(_heroRoot, 0.8f, 1)
      .Ease(Ease::InQuad)
      .OnUpdate(Then([this, trails] {
        // The size is worked out from originTrailSize each time, so it does not compound from
        // frame to frame: at a root scale of 0.8 a trail of 0.5 gets 0.4.
        for (const auto& trail : trails) trail->ChangeScale(trail->originTrailSize * _heroRoot->Scale().x);
      }))
      .OnComplete(Then([this, content] {
        _heroRoot->SetActive(false);
        Play("con_select_particle");
        Spawn(0, content->heroDest->Position());
        Tween::Sequence(this)
            .Append(Tween::PunchScale(content, {0.1f, 0.1f}, 0.4f, 5, 0.5f))
            .Wait(0.5f)
            .OnComplete(Then(&Lobby_Stage::MeveContentsScene, content));
      }));
}

// Three calls have to come in, in whatever order: the end of the first line, the end of the second
// and the end of the flight. The counter is 0 and 1 for the first two, which return, and 2 for the
// third, which goes on to the scene; further calls find 3 or more and return.
void Lobby_Stage::MeveContentsScene(Ref<Lobby_Content> content) {
  if (_checkMoveContentsScene++ != 2) return;
  if (!Scenes::Exists(content->moveSceneName)) {
    Log::Error("There is no scene {0} in this build", content->moveSceneName);
    return ComeBackFrom(content);
  }
  auto& analytics = FirebaseManager::Instance();
  analytics.ContentsTuto("tuto_main_enter");
  if (content->contentType == EContentsType::Fire) analytics.ContentsTuto("tuto_fire_enter");
  if (content->contentType == EContentsType::Quake) analytics.ContentsTuto("tuto_quake_enter");
  analytics.Contents(Format("{0}_enter", GameData::FirebaseContentName(content->contentType)));
  GameData::Instance().currentGameScene->MoveScene(content->moveSceneName);
}

// The chapter cannot be opened: the heroes come back, and the child may choose again.
void Lobby_Stage::ComeBackFrom(Ref<Lobby_Content> content) {
  // Both must be reset before ReadyContents, or EnabledUIButtonTouch(true) would return early and
  // the next choice would start with the counter at 3.
  _isContentChosen = false;
  _checkMoveContentsScene = 0;
  _heroRoot->SetActive(true);
  Play("con_hero_out");
  for (const auto& hero : ActiveHeroes()) hero->Loop("idle_01");
  Tween::Scale(_heroRoot, 1, 0.6f);
  Tween::LocalMove(_heroRoot, {}, 0.6f).OnComplete(Then([this, content] {
    content->Set();
    ReadyContents();
  }));
}

}  // namespace Game::Wardling::Scripts::_00_Lobby
