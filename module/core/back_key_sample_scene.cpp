/*
 * Hides the popups, then wires each open and close button to the popup at the same index. The
 * lists go by position, so a button at index 2 needs a popup at index 2.
 */
#include "module/core/back_key_sample_scene.h"

#include "platform/scene/fields.h"

namespace Tarvo::Module::Core {

void BackKeySampleScene::Describe(Fields& fields) {
  fields("testPopups", testPopups);
  fields("popupCloseBtns", popupCloseBtns);
  fields("popupOpenBtns", popupOpenBtns);
}

void BackKeySampleScene::OnCreate() {
  for (const Ref<Object>& popup : testPopups) popup->SetActive(false);
  for (size_t index = 0; index < popupOpenBtns.size(); ++index) {
    popupOpenBtns[index]->onClick.Add(Then(&BackKeySampleScene::OpenTestPopup, index));
  }
  for (size_t index = 0; index < popupCloseBtns.size(); ++index) {
    // A tap can reach CloseTestPopup twice, by release and by completion; the second call just
    // sets the popup inactive again.
    popupCloseBtns[index]->onRelease.Add(Then(&BackKeySampleScene::CloseTestPopup, index));
    // The back key completes a button without releasing it.
    popupCloseBtns[index]->onComplete.Add(Then(&BackKeySampleScene::CloseTestPopup, index));
  }
}

}  // namespace Tarvo::Module::Core
