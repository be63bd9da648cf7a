/*
 * Shows the hero cards and reveals those won since the popup was last opened. OnFirstFrame finds
 * the cards and restores earlier reveals, Show schedules the new ones, and Reveal stores each as
 * seen. Cards and close button share their press and release handlers, which tell them apart by
 * name. Touch is off except between the end of Show's delay and the release of the close button.
 */
#include "game/lobby/lobby_hero_reward_popup.h"

#include <array>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_00_Lobby {
namespace {

constexpr std::array<std::string_view, 2> kRevealedSprites{"contents_hero_vuvu_1", "contents_hero_ruwa_1"};
constexpr float kFirstReveal = 0.5f;
constexpr float kBetweenReveals = 0.2f;

}  // namespace

void Lobby_HeroRewardPopup::OnFirstFrame() {
  close = popupBack->Find<UserInput>("Close");
  icons = popupBack->Find("Icons")->GetAllInChildren<UserInput>(Search::All);
  for (const auto& target : icons) {
    target->onPress.Add(Then(&Lobby_HeroRewardPopup::OnPress));
    target->onRelease.Add(Then(&Lobby_HeroRewardPopup::OnRelease));
  }
  close->onPress.Add(Then(&Lobby_HeroRewardPopup::OnPress));
  close->onRelease.Add(Then(&Lobby_HeroRewardPopup::OnRelease));
  EnableTouch(false);
  // Card 0 is the lead hero, who is never won, so reward 0 belongs to card 1. The second condition
  // guards against a popup with fewer cards.
  for (int idx = 0; idx < std::ssize(kRevealedSprites) && idx + 1 < std::ssize(icons); ++idx) {
    if (GameData::Instance().GetHeroRewardState(idx) == 1)
      UISetter::SetSprite(icons[idx + 1], atlas, kRevealedSprites[idx]);
  }
}

void Lobby_HeroRewardPopup::Show(Action callback) {
  GamePopup::Show(std::move(callback));
  const int heroes = GameData::Instance().GetHeroCount();
  int reveals = 0;
  for (int idx = 0; idx < heroes; ++idx) {
    // State 0 marks a hero won but not yet revealed here; the others already have their picture.
    if (GameData::Instance().GetHeroRewardState(idx) != 0) continue;
    After(reveals == 0 ? kFirstReveal : (reveals + 1) * kBetweenReveals, &Lobby_HeroRewardPopup::Reveal, idx);
    ++reveals;
  }
  // With nothing to reveal the delay is 0.
  After(reveals * kBetweenReveals, &Lobby_HeroRewardPopup::EnableTouch, true);
}

void Lobby_HeroRewardPopup::Reveal(int heroIdx) {
  // Both at() calls depend on the index: heroIdx 1 takes card 2 and the second sprite.
  const Ref<UserInput> icon = icons.at(heroIdx + 1);
  Sound::Play("character_new");
  InstantiateAt(particleList.at(0), icon->Position())->SetActive(true);
  UISetter::SetSprite(icon, atlas, kRevealedSprites.at(heroIdx));
  // Stored so that the next Show skips this card and OnFirstFrame draws it revealed.
  GameData::Instance().SetHeroRewardState(heroIdx, 1);
}

void Lobby_HeroRewardPopup::EnableTouch(bool enabled) {
  close->SetEnabled(enabled);
  for (const auto& icon : icons) icon->SetEnabled(enabled);
}

void Lobby_HeroRewardPopup::OnPress(Ref<UserInput> input) {
  // The close button just shrinks here; closing waits for the release.
  if (input->Name() == "Close") {
    Tween::Scale(input, 0.8f, 0.3f);
    return;
  }
  Sound::Play("character_select");
  Sound::Play("character_select_particle");
  UISetter::Ggulung(input);
  InstantiateAt(particleList.at(1), input->Position(), this)->SetActive(true);
}

void Lobby_HeroRewardPopup::OnRelease(Ref<UserInput> input) {
  if (input->Name() != "Close") return;
  // The shrinking from OnPress may still be running and would pull against the growth back to full
  // size.
  Tween::Kill(input);
  Tween::Scale(input, 1, 0.3f);
  // Touch goes off before the popup leaves, so a second tap can't start another close.
  // closeCallback runs once Hide has finished.
  EnableTouch(false);
  GamePopup::Hide(Then([this] {
    if (closeCallback) closeCallback();
  }));
}

void Lobby_HeroRewardPopup::Describe(Fields& fields) {
  GamePopup::Describe(fields);
  fields("atlas", atlas);
  fields("particleList", particleList);
}

}  // namespace Game::Wardling::Scripts::_00_Lobby
