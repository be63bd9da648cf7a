/*
 * Ties three toggles to the mute state held by the shared SoundManager. OnCreate registers the
 * handlers, OnFirstFrame copies the manager's state into the toggles, and a later change of a
 * toggle goes back to the manager.
 */
#include "app_shell/home/mute_control.h"

#include "module/sound/sound_manager.h"

namespace Tarvo::Module::CommonScene::Scripts::Home {

using Sound::SoundManager;

void MuteControl::BgmChange() {
  bgm->IsOn() ? SoundManager::Instance().MuteOffAllBgm() : SoundManager::Instance().MuteOnAllBgm();
}

void MuteControl::EffectChange() {
  effect->IsOn() ? SoundManager::Instance().MuteOffAllEffect() : SoundManager::Instance().MuteOnAllEffect();
}

void MuteControl::NarrationChange() {
  narration->IsOn() ? SoundManager::Instance().MuteOffAllNarr() : SoundManager::Instance().MuteOnAllNarr();
}

void MuteControl::Describe(Fields& fields) {
  fields("settingButton", settingButton);
  fields("panel", panel);
  fields("bgm", bgm);
  fields("effect", effect);
  fields("narration", narration);
}

void MuteControl::OnCreate() {
  settingButton->onClick.Add(Then(&MuteControl::ShowPanel));
  bgm->onValueChanged.Add(Then(&MuteControl::BgmChange));
  effect->onValueChanged.Add(Then(&MuteControl::EffectChange));
  narration->onValueChanged.Add(Then(&MuteControl::NarrationChange));
}

void MuteControl::OnFirstFrame() {
  SetActive(false);
  const SoundManager& sound = SoundManager::Instance();
  // The manager answers whether a group is muted while a toggle says whether it is audible, hence
  // the negation: muted gives off. Setting the toggles silently keeps the handlers from OnCreate
  // from sending the same state back.
  bgm->SetOnSilently(!sound.OnMuteBgm());
  effect->SetOnSilently(!sound.OnMuteEffect());
  narration->SetOnSilently(!sound.OnMuteNarration());
}

}  // namespace Tarvo::Module::CommonScene::Scripts::Home
