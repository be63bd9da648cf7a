/*
 * Wears a blob of slime down while the spray overlaps it, then hands its picture to OnDie.
 * CheckCollision must supply the spray before SetCheck turns the test on.
 */
#include "game/chapters/foreign_body/foreign_body_slame.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

void ForeignBody_Slame::OnCreate() {
  // This is a reference, so the default is also written back to the shared game data.
  std::string& child = GameData::Instance().sceneCharacterName;
  if (child.empty()) child = "pinky";
  _sprite = Child(0)->Get<SpriteRenderer>();
  _collider = GetInChildren<BoxCollider>();
  _hp = MAX_HP;
  _sprite->SetSprite(atlas.GetSprite(Format("toy_slime_{0}_{1}", Name(), child)));
  _shake = Tween::LocalMoveX(_sprite, 0.05f, 0.1f).Relative().Linear().Yoyo().Pause();
}

void ForeignBody_Slame::SetCheck(bool check) {
  _check = check;
  if (!check) ShowSprayed(false);
}

void ForeignBody_Slame::OnFrame() {
  if (!_check) return;
  // Leaving the spray only pauses the wear: with MAX_HP 1, 0.6 seconds now and 0.4 later are
  // enough.
  if (!Util::IsIntersects(_collider, _collider_1)) return ShowSprayed(false);
  _hp -= Time::Delta();
  if (_hp > 0) return ShowSprayed(true);
  SetCheck(false);
  _shake.Kill();
  OnDie(&_sprite->GetObject());
}

void ForeignBody_Slame::ShowSprayed(bool sprayed) {
  // StickSlimes adds the child of this name.
  Find("Particle")->SetActive(sprayed);
  if (sprayed) {
    _shake.Resume();
  } else {
    _shake.Pause();
  }
}

void ForeignBody_Slame::Describe(Fields& fields) {
  fields("atlas", atlas);
  fields("MAX_HP", MAX_HP);
}

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
