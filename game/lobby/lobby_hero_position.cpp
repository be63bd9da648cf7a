/*
 * Lays out the row of small heroes and plays a newcomer's arrival. OnCreate collects the heroes
 * and places them for the stored count; ChangePosition later slides those present aside and hands
 * the new one to Arrive. Both take their places from kRows, so the row looks the same after an
 * arrival as after a fresh load.
 */
#include "game/lobby/lobby_hero_position.h"

#include <algorithm>
#include <array>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_00_Lobby {
namespace {

constexpr float kSlide = 0.3f;
// Delays the sounds and sparkle in Arrive so that they fall within the "get" animation.
constexpr float kSoundAfter = 0.65f;

// Where each hero stands across the row, by how many have joined Mabu.
constexpr std::array<std::array<float, 3>, 3> kRows{{{0}, {0.5f, -0.65f}, {1.15f, 0, -1.02f}}};

}  // namespace

void Lobby_HeroPosition::OnCreate() {
  _heroes = GetAllInChildren<Skeleton>(Search::All);
  // The search also returns skeletons deeper down; the row consists of direct children, and their
  // order gives the indices used below.
  std::erase_if(_heroes, [this](const Ref<Skeleton>& hero) { return hero->Parent() != &GetObject(); });
  SetPosition();
}

void Lobby_HeroPosition::SetPosition() {
  const int count = GameData::Instance().GetHeroCount();
  if (_heroes.size() < 3) return;
  // Mabu at index 0 isn't counted: a count of 1 shows indices 0 and 1, at x 0.5 and -0.65.
  for (int idx = 0; idx < 3; ++idx) _heroes[idx]->SetActive(idx <= count);
  // A count without a row in kRows leaves the heroes where they are.
  if (count < 0 || count >= std::ssize(kRows)) return;
  for (int idx = 0; idx <= count; ++idx) PlaceX(idx, kRows[count][idx]);
  if (count == 2) _heroes[1]->SetTurn(0);
}

void Lobby_HeroPosition::PlaceX(int idx, float x) {
  _heroes[idx]->SetLocalPosition({x, _heroes[idx]->LocalPosition().y, 0});
}

void Lobby_HeroPosition::ChangePosition(int newHeroIdx, Action callback) {
  if (newHeroIdx == 1) {
    Tween::LocalMoveX(_heroes[0], kRows[1][0], kSlide).OnComplete(Then([this, callback] {
      PlaceX(1, kRows[1][1]);
      Arrive(1, {-0.1f, 0.55f, 0}, "con_vuvu_yap", callback);
    }));
  } else if (newHeroIdx == 2) {
    Tween::LocalMoveX(_heroes[0], kRows[2][0], kSlide);
    // Both slides last equally long, so the second one's end serves for both and the arrival
    // starts once.
    Tween::LocalMoveX(_heroes[1], kRows[2][1], kSlide).OnComplete(Then([this, callback] {
      _heroes[1]->SetTurn(0);
      _heroes[1]->SetRotation(0);
      PlaceX(2, kRows[2][2]);
      Arrive(2, {0, 0.6f, 0}, "con_ruwa_yap", callback);
    }));
  }
}

void Lobby_HeroPosition::Arrive(int idx, Vec3 sparkleOffset, std::string_view yapKey, Action callback) {
  const Ref<Skeleton> hero = _heroes[idx];
  hero->SetActive(true);
  // The delayed call outlives this one, so it needs its own copy of the text and not a view.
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
