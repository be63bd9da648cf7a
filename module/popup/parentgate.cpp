/*
 * Puts a Kidslock question, in the user's language, in front of an action that runs only after a
 * right answer.
 */
#include "module/popup/parentgate.h"

#include "module/localize/localize_resource_manager.h"
#include "module/popup/popup_manager.h"

namespace Tarvo::Module::Popup {

void Parentgate::Open(Action onSuccess, Action onClose, int track) {
  auto& texts = Localize::LocalizeResourceManager::Instance();
  PopupManager& popups = PopupManager::Instance();
  const auto pass = popups.Then([&popups, onSuccess = std::move(onSuccess)] {
    // The gate goes first, so that it is still the top popup when DestroyPopup runs. A popup
    // opened by `onSuccess` then stays up.
    popups.DestroyPopup();
    onSuccess();
  });
  const Ref<PopupBase> gate =
      popups.Extension().CreateKidslockOrNull(texts.GetStringByKey("parents_gate"), texts.GetStringByKey("yellow"),
                                              texts.GetStringByKey("green"), texts.GetStringByKey("blue"), pass, track);
  gate->onDestroyed.Add(std::move(onClose));
}

}  // namespace Tarvo::Module::Popup
