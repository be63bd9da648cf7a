#include "game/lobby/lobby_hero_position.h"

#include <algorithm>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_00_Lobby {
namespace {

constexpr float kSlide = 0.3f;
constexpr float kSoundAfter = 0.65f;

}  // namespace

void Lobby_HeroPosition::OnCreate() {
  _heroes = GetAllInChildren<Skeleton>(Search::All);
  std::erase_if(_heroes, [this](const Ref<Skeleton>& hero) { return hero->Parent() != &GetObject(); });
  SetPosition();
}

void Lobby_HeroPosition::SetPosition() {
  const int count = GameData::Instance().GetHeroCount();
  if (_heroes.size() < 3) return;
  for (int idx = 0; idx < 3; ++idx) _heroes[idx]->SetActive(idx <= count);
  const auto place = [](const Ref<Skeleton>& hero, float x, float y) { hero->SetLocalPosition({x, y, 0}); };
  if (count == 0) {
    place(_heroes[0], 0, _heroes[0]->LocalPosition().y);
  } else if (count == 1) {
    place(_heroes[0], 0.5f, _heroes[0]->LocalPosition().y);
    place(_heroes[1], -0.65f, _heroes[1]->LocalPosition().y);
  } else if (count == 2) {
    place(_heroes[0], 1.15f, _heroes[0]->LocalPosition().y);
    place(_heroes[1], 0, _heroes[1]->LocalPosition().y);
    _heroes[1]->SetTurn(0);
    place(_heroes[2], -1.02f, _heroes[1]->LocalPosition().y);
  }
}

void Lobby_HeroPosition::ChangePosition(int newHeroIdx, Action callback) {
  if (newHeroIdx == 1) {
    Tween::LocalMoveX(_heroes[0], 0.5f, kSlide).OnComplete(Then([this, callback] {
      _heroes[1]->SetLocalPosition({-0.65f, _heroes[1]->LocalPosition().y, 0});
      Arrive(1, {-0.1f, 0.55f, 0}, "con_vuvu_yap", callback);
    }));
  } else if (newHeroIdx == 2) {
    Tween::LocalMoveX(_heroes[0], 1.15f, kSlide);
    Tween::LocalMoveX(_heroes[1], 0, kSlide).OnComplete(Then([this, callback] {
      _heroes[1]->SetTurn(0);
      _heroes[1]->SetRotation(0);
      _heroes[2]->SetLocalPosition({-1.02f, _heroes[2]->LocalPosition().y, 0});
      Arrive(2, {0, 0.6f, 0}, "con_ruwa_yap", callback);
    }));
  }
}

void Lobby_HeroPosition::Arrive(int idx, Vec3 sparkleOffset, std::string_view yapKey, Action callback) {
  const Ref<Skeleton> hero = _heroes[idx];
  hero->SetActive(true);
  const std::string yap(yapKey);
  After(kSoundAfter, [this, hero, sparkleOffset, yap] {
    Sound::Play("con_new_character");
    Sound::Play(yap);
    if (_particle) InstantiateAt(_particle, hero->Position() + sparkleOffset)->SetActive(true);
  });
  hero->Play("get").OnComplete(Then([hero, callback] {
    hero->Loop("idle_01");
    if (callback) callback();
  }));
}

void Lobby_HeroPosition::Describe(Fields& fields) { fields("particle", _particle); }

}  // namespace Game::Wardling::Scripts::_00_Lobby
