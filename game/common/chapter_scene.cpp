/*
 * Ties a chapter to the shared game data and to analytics. The chapter's type and child are set
 * before the base scene is created; after that, stage starts, the clearing of the last stage and
 * the back button are reported, and the last two lead to the lobby.
 */
#include "game/common/chapter_scene.h"

#include "game/common/firebase_manager.h"

namespace Game::Wardling::Scripts::Common {

void ChapterScene::OnCreate() {
  auto& data = GameData::Instance();
  data.contentsType = _chapter.type;
  if (!GameData::HasChild(_chapter.type, data.sceneCharacterName)) data.sceneCharacterName = _chapter.defaultChild;
  GameScene::OnCreate();
}

void ChapterScene::OnStageStarted(int stage) {
  // Stages count from 1 and words from 0: with 3 words, stage 3 sends word 2, while stages 0 and 4
  // send nothing.
  if (stage > 0 && stage <= std::ssize(_chapter.stageWords))
    FirebaseManager::Instance().Contents(_chapter.stageWords[stage - 1]);
}

void ChapterScene::OnLastStageCleared() {
  FirebaseManager::Instance().Contents(Format("{0}_clear", GameData::FirebaseContentName(_chapter.type)));
  GameData::Instance().ContentsState(_chapter.type, GameData::kJustCleared);
  MoveScene(GameData::Lobby);
}

void ChapterScene::OnBackButton() {
  FirebaseManager::Instance().Click(Format("{0}_back", GameData::FirebaseContentName(_chapter.type)));
  GameScene::OnBackButton();
  MoveScene(GameData::Lobby);
}

}  // namespace Game::Wardling::Scripts::Common
